# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts that build: stops with a clear message where a build folder belongs to
# another user (`sudo bash scripts/play.sh`, for one, leaves it to root).
#   usable_build_folder FOLDER
usable_build_folder() {
    local folder=$1 me
    me=$(id -un)
    [ -e "$folder" ] || return 0
    if [ ! -w "$folder" ]; then
        echo "A pasta $folder/ pertence ao usuário $(stat -c %U "$folder"), e $me não pode escrever nela." >&2
    elif [ -e "$folder/CMakeCache.txt" ] && [ ! -w "$folder/CMakeCache.txt" ]; then
        echo "O arquivo $folder/CMakeCache.txt pertence ao usuário $(stat -c %U "$folder/CMakeCache.txt")," \
            "e $me não pode escrever nele." >&2
    else
        return 0
    fi
    echo "Para corrigir, apague a pasta com   sudo rm -rf $folder   (ou como root) e rode o comando" \
        "de novo como $me, sem sudo: o próprio script chama o sudo quando precisa instalar pacotes." >&2
    exit 1
}
