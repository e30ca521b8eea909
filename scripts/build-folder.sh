# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build: stops with a clear message where a build folder was left by
# another user, as `sudo bash scripts/play.sh` leaves one owned by root.
#   usable_build_folder FOLDER
usable_build_folder() {
    local folder=$1
    [ -e "$folder" ] || return 0
    if [ ! -w "$folder" ] || { [ -e "$folder/CMakeCache.txt" ] && [ ! -w "$folder/CMakeCache.txt" ]; }; then
        echo "A pasta $folder/ pertence a $(stat -c %U "$folder"), não a $(id -un):" \
            "foi criada por um comando rodado com sudo." >&2
        echo "Apague-a com   sudo rm -rf $folder   e rode o comando de novo como usuário comum," \
            "sem sudo: ele mesmo chama o sudo para instalar pacotes." >&2
        exit 1
    fi
}
