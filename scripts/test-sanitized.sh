#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitized/, and
# with ThreadSanitizer in build-tsan/ (the game starts a thread of its own), and runs every test
# in both. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-folder.sh
usable_build_folder build-sanitized
usable_build_folder build-tsan
bash scripts/install-deps.sh "${build_packages[@]}" "${test_packages[@]}"
cmake -S . -B build-sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADELUME_SANITIZE=ON \
    -DVADELUME_WARNINGS_AS_ERRORS=ON
cmake --build build-sanitized
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-sanitized --output-on-failure --timeout 900 --parallel "$(nproc)"

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADELUME_SANITIZE_THREAD=ON \
    -DVADELUME_WARNINGS_AS_ERRORS=ON
cmake --build build-tsan
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/tsan.supp \
    ctest --test-dir build-tsan --output-on-failure --timeout 900 --parallel "$(nproc)"
