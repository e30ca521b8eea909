#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for 64-bit Windows on Debian 12: Qt's base module, cross-compiled from
# Debian's own source package into a cache folder outside the clone (the first time only:
# 56 MB downloaded, 2.6 GB of disk while it builds, 108 MB kept; 31 minutes of CPU time: about
# 3 minutes on 16 cores, 17 on 2 free cores, 33 on 2 shared with other builds), then
# Vadelume.exe, its installer and its portable zip in build-windows/ (CMake's preset `windows`).
# Qt's source is fetched as scripts/lib/qt-source.sh says; the whole log stays beside the cache.
#   build-windows.sh [--with-tests]   builds, with the tests (run them with ctest, under Wine)
#   build-windows.sh --qt-cached      only says whether Qt for Windows is in the cache already
# VADELUME_QT_CACHE names the cache folder (default: ~/.cache/vadelume).
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
case "${1:-}" in
    "") ;;
    --with-tests) tests=ON ;;
    --qt-cached) ;;
    *) echo "uso: build-windows.sh [--with-tests | --qt-cached]" >&2; exit 2 ;;
esac
source scripts/packages.sh
source scripts/lib/log.sh
source scripts/lib/qt-source.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${windows_packages[@]}"

toolchain=$PWD/cmake/toolchains/mingw-w64-x86_64.cmake

# Static, with a static run time, and only what the game and its tests use. Debian's +dfsg
# source has no Wintab, so no tablet events. DirectWrite needs Direct2D.
qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=OFF -DFEATURE_static_runtime=ON
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_direct2d=ON -DFEATURE_directwrite=ON)
qt_flags="-fstack-protector-strong"

qt_package=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -1)
# Keyed by what makes a different Qt: the source package, the compiler, the options and the
# toolchain's settings (not its comments).
key=$(printf '%s\n' "$qt_package" "$compiler" "${qt_options[@]}" "$qt_flags" |
    cat - <(grep -v '^ *#' "$toolchain") | sha256sum | cut -c1-12)
cache=${VADELUME_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vadelume}
qt=$cache/qt-${qt_package%%+*}-mingw-w64-$key

log=$cache/qt-build-${qt_package%%+*}-mingw-w64-$key.log

[ "${1:-}" != --qt-cached ] || qt_tell_cached "$qt" "Qt para Windows"
if ! qt_cached "$qt"; then
    qt_build "$qt" "$log" "$qt_package" "Qt para Windows" \
        " (cerca de 3 minutos com 16 núcleos, de 17 a 33 minutos com 2 núcleos)" "$qt_flags" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${qt_options[@]}"
fi
echo "Qt para Windows: $qt"
export VADELUME_QT_WINDOWS=$qt

build=${VADELUME_WINDOWS_BUILD:-build-windows}
# A build folder made with another Qt cannot be reconfigured: start it afresh.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "VADELUME_QT_WINDOWS:PATH=$qt" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
# With the tests, ctest runs them under Wine.
preset=windows; [ $tests = OFF ] || preset=windows-tests
mkdir -p "$build"
rm -f "$build"/Vadelume-*-windows.*
game_log=$build/compilacao.log
: >"$game_log"
if [ "$build" = build-windows ]; then
    logged_build "$game_log" "Compilando o jogo para Windows em $build/ (log: $game_log)" \
        cmake --workflow --preset $preset
else
    # Another folder than the preset's, as for a second build to compare with the first.
    logged_step "$game_log" "Configurando o jogo para Windows em $build/ (log: $game_log)" \
        cmake --preset $preset -B "$build"
    logged_build "$game_log" "Compilando" cmake --build "$build"
    # shellcheck disable=SC2016 # the inner shell expands its arguments
    logged_step "$game_log" "Empacotando" bash -c 'cd "$0" && cpack -G "NSIS;ZIP"' "$build"
fi
echo "Pronto em $build/: o instalador e o zip portátil, cada um com o Vadelume.exe:"
(cd "$build" && printf '  %s\n' Vadelume-*-windows.*)
