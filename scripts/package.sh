#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game for release in build-package/ and makes its .deb.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
usable_build_folder build-package
bash scripts/install-deps.sh "${build_packages[@]}" dpkg-dev file

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADELUME_BUILD_TESTING=OFF \
    -DVADELUME_WARNINGS_AS_ERRORS=ON
cmake --build build-package
(cd build-package && rm -f ./*.deb && cpack)
