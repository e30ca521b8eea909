#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game in build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
usable_build_folder build
bash scripts/install-deps.sh "${build_packages[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADELUME_BUILD_TESTING=OFF
cmake --build build --target Vadelume
exec build/app/Vadelume
