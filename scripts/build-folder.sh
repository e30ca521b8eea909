# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that build: stops with a clear message where a build folder belongs to
# another user (`sudo bash scripts/play.sh`, for one, leaves it to root).
#   usable_build_folder FOLDER
usable_build_folder() {
    local folder=$1 blocked=""
    [ -e "$folder" ] || return 0
    if [ ! -w "$folder" ]; then
        blocked=$folder
    elif [ -e "$folder/CMakeCache.txt" ] && [ ! -w "$folder/CMakeCache.txt" ]; then
        blocked=$folder/CMakeCache.txt
    fi
    [ -n "$blocked" ] || return 0
    echo "A pasta $folder/ não pode ser usada: $blocked pertence ao usuário $(stat -c %U "$blocked")," \
        "e $(id -un) não pode escrever nela." >&2
    echo "Para corrigir, apague-a com   sudo rm -rf $folder   (ou como root) e rode o comando" \
        "de novo como $(id -un), sem sudo: o script pede o sudo sozinho quando precisa instalar pacotes." >&2
    exit 1
}
