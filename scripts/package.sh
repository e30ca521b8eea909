#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game for release in build-package/ and makes its .deb
# (CMake's preset `package`).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
source scripts/lib/log.sh
usable_build_folder build-package
bash scripts/install-deps.sh "${build_packages[@]}" dpkg-dev file
mkdir -p build-package
rm -f build-package/*.deb
log=build-package/compilacao.log
: >"$log"
logged_build "$log" "Compilando e empacotando o jogo em build-package/ (log: $log)" \
    cmake --workflow --preset package
echo "Pacote pronto: $(ls build-package/*.deb)"
