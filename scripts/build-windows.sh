#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for 64-bit Windows on Debian 12: Qt's base module, cross-compiled from
# Debian's own source package into a cache folder outside the clone (about 3 minutes on 16 cores,
# 20 on 2, the first time only), then Vadelume.exe, its installer and its portable zip in
# build-windows/.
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
    *) echo "usage: build-windows.sh [--with-tests | --qt-cached]" >&2; exit 2 ;;
esac
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${windows_packages[@]}"

toolchain=$PWD/cmake/toolchains/mingw-w64-x86_64.cmake
as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)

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

# deb-src entries mirroring the system's own apt sources, for apt-get source.
add_source_entries() {
    local name=/etc/apt/sources.list.d/vadelume-deb-src
    echo "Adding Debian's source entries beside the binary ones ($name.*)"
    if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
        sed -n '/^Types:/,$p' /etc/apt/sources.list.d/*.sources |
            sed 's/^Types: deb$/Types: deb-src/' | "${as_root[@]}" tee "$name.sources" >/dev/null
    fi
    if grep -q '^deb ' /etc/apt/sources.list 2>/dev/null; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${as_root[@]}" tee "$name.list" >/dev/null
    fi
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
}

build_qt() {
    local work
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/qt-build.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    echo "Building Qt $qt_package for Windows into $qt (once; it is reused)"
    apt-get source --print-uris qt6-base="$qt_package" 2>/dev/null | grep -q "qt6-base_" ||
        add_source_entries
    # apt checks the files against the archive's signed index as it downloads them.
    (cd "$work" && apt-get source -qq --download-only qt6-base="$qt_package" &&
        dpkg-source -q -x qt6-base_*.dsc src) >"$work/source.log" 2>&1 ||
        { cat "$work/source.log"; exit 1; }
    rm -rf "$qt"
    cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        "${qt_options[@]}" \
        -DCMAKE_C_FLAGS="$qt_flags -ffile-prefix-map=$work/src=qtbase" \
        -DCMAKE_CXX_FLAGS="$qt_flags -ffile-prefix-map=$work/src=qtbase" >"$work/configure.log" 2>&1 ||
        { tail -40 "$work/configure.log"; exit 1; }
    cmake --build "$work/build" --parallel "$(nproc)" >"$work/build.log" 2>&1 ||
        { grep -m5 -B5 'error' "$work/build.log"; exit 1; }
    cmake --install "$work/build" >/dev/null
    echo "$qt_package" >"$qt/vadelume-complete"
    rm -rf "$work"
    trap - EXIT
}

if [ "${1:-}" = --qt-cached ]; then
    [ -f "$qt/vadelume-complete" ] && echo "Qt for Windows is cached: $qt" && exit 0
    echo "Qt for Windows is not cached yet ($qt)"
    exit 1
fi
[ -f "$qt/vadelume-complete" ] || build_qt
echo "Qt for Windows: $qt"

build=${VADELUME_WINDOWS_BUILD:-build-windows}
# A build folder made with another Qt cannot be reconfigured: start it afresh.
qt_toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$qt_toolchain" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
# With the tests, ctest runs them under Wine.
emulator=(); [ $tests = OFF ] || emulator=(-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${emulator[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DVADELUME_BUILD_TESTING=$tests -DVADELUME_GTEST_SOURCE_DIR=/usr/src/googletest \
    -DVADELUME_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"
(cd "$build" && rm -f ./Vadelume-*-windows.* && cpack -G "NSIS;ZIP" >/dev/null)
ls -l "$build/Vadelume.exe" "$build"/Vadelume-*-windows.*
