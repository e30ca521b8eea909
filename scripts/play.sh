#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game in build/ (CMake's preset `game`) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
source scripts/lib/log.sh
if [ "$(id -u)" -eq 0 ]; then
    echo "Rodando como root: o jogo será compilado em build/, que passará a ser do root, e aberto como root."
    echo "Para jogar com o seu usuário, saia do root e rode o mesmo comando sem sudo;" \
        "ele chama o sudo só para instalar pacotes."
fi
usable_build_folder build
bash scripts/install-deps.sh "${build_packages[@]}"
mkdir -p build
: >build/compilacao.log
logged_build build/compilacao.log "Compilando o jogo em build/ (log: build/compilacao.log)" \
    cmake --workflow --preset game
exec build/app/Vadelume
