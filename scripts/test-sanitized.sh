#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitized/ and
# runs every test there. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
usable_build_folder build-sanitized
bash scripts/install-deps.sh "${build_packages[@]}" "${test_packages[@]}"
cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADELUME_SANITIZE=ON \
    -DVADELUME_WARNINGS_AS_ERRORS=ON
cmake --build build-sanitized
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitized --output-on-failure --timeout 900
