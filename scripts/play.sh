#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game in build/ (CMake's preset `game`) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
source scripts/lib/log.sh
usable_build_folder build
bash scripts/install-deps.sh "${build_packages[@]}"
mkdir -p build
: >build/compilacao.log
logged_build build/compilacao.log "Compilando o jogo em build/ (log: build/compilacao.log)" \
    cmake --workflow --preset game
exec build/app/Vadelume
