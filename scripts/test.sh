#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything in build-tests/ with warnings as errors, and runs
# every test (CMake's preset `tests`).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
usable_build_folder build-tests
bash scripts/install-deps.sh "${build_packages[@]}" "${test_packages[@]}"
cmake --workflow --preset tests
