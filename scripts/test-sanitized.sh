#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitized/, and
# with ThreadSanitizer in build-tsan/ (the game starts a thread of its own), and runs every test
# in both (CMake's presets `sanitized` and `tsan`, which set the sanitizers' options). Any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
usable_build_folder build-sanitized
usable_build_folder build-tsan
bash scripts/install-deps.sh "${build_packages[@]}" "${test_packages[@]}"
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
cmake --workflow --preset sanitized
cmake --workflow --preset tsan
