#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for web browsers on Debian 12, with Debian's emscripten: Qt's base module for
# WebAssembly, built from Debian's own source package into a cache folder outside the clone (the
# first time only; static, single-threaded, optimised for size), then the site in build-web/site/
# (CMake's preset `web`): index.html, the game's .js and .wasm (with .br and .gz beside it), Qt's
# loader, README.txt and LICENSE.txt. Qt's source is fetched as scripts/lib/qt-source.sh says;
# the whole log stays beside the cache.
#   build-web.sh               builds the site
#   build-web.sh --qt-cached   only says whether Qt for the browser is in the cache already
# VADELUME_QT_CACHE names the cache folder (default: ~/.cache/vadelume).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    "" | --qt-cached) ;;
    *) echo "uso: build-web.sh [--qt-cached]" >&2; exit 2 ;;
esac
source scripts/packages.sh
source scripts/lib/log.sh
source scripts/lib/qt-source.sh
source scripts/lib/emscripten.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${web_packages[@]}"
emscripten_environment

# Static and single-threaded (Qt's defaults for the browser, said here so that the key says
# them), optimised for size, and only what the game uses: widgets drawn through WebGL, no
# network, no image formats but the two the pictures are in, PPM for the logo and PNG for the icons.
qt_options=(
    -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten -DBUILD_SHARED_LIBS=OFF -DFEATURE_thread=OFF
    -DCMAKE_BUILD_TYPE=MinSizeRel -DFEATURE_optimize_size=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_testlib=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_icu=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_sessionmanager=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_filedialog=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_undocommand=OFF -DFEATURE_style_stylesheet=OFF
    -DFEATURE_imageformat_bmp=OFF -DFEATURE_imageformat_xbm=OFF
    -DFEATURE_movie=OFF -DFEATURE_pdf=OFF)
qt_flags=""

qt_package=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(emcc --version | head -1)
# Keyed by what makes a different Qt: the source package, the compiler, the options and the flags.
key=$(printf '%s\n' "$qt_package" "$compiler" "${qt_options[@]}" "$qt_flags" |
    sha256sum | cut -c1-12)
cache=${VADELUME_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vadelume}
qt=$cache/qt-${qt_package%%+*}-wasm-$key
log=$cache/qt-build-${qt_package%%+*}-wasm-$key.log

[ "${1:-}" != --qt-cached ] || qt_tell_cached "$qt" "Qt para navegadores"
if ! qt_cached "$qt"; then
    qt_build "$qt" "$log" "$qt_package" "Qt para navegadores" \
        "" "$qt_flags" "${qt_options[@]}"
fi
echo "Qt para navegadores: $qt"
export VADELUME_QT_WEB=$qt

build="build-web"
# A build folder made with another Qt cannot be reconfigured: start it afresh.
qt_toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_toolchain" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
mkdir -p "$build"
game_log=$build/compilacao.log
: >"$game_log"
logged_build "$game_log" "Compilando o jogo para navegadores em $build/ (log: $game_log)" \
    cmake --workflow --preset web
echo "Pronto em $build/site/:"
(cd "$build/site" && find . -type f | sort | sed 's|^\./|  |')
