# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the browser's build, checks and benchmarks: Debian's emscripten as Qt's build and
# the game's expect to find it.
#   emscripten_environment     exports EMSDK and NODE_PATH

emscripten_environment() {
    local cache=${VADELUME_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vadelume}
    # Qt looks for an SDK's folder layout: a .emscripten naming the compiler's folder below
    # EMSDK, with emcc in it. Debian keeps the commands apart from the rest: links bring them
    # together.
    export EMSDK=$cache/emsdk
    local root=$EMSDK/upstream/emscripten entry
    # Anything but a real folder (an older layout's link) would put the links into Debian's.
    if [ -L "$root" ] || [ ! -d "$root" ]; then
        rm -rf "$root"
        mkdir -p "$root"
    fi
    for entry in /usr/share/emscripten/*; do
        ln -sfn "$entry" "$root/"
    done
    for entry in emcc em++ emar emranlib em-config emsize; do
        ln -sfn "/usr/bin/$entry" "$root/$entry"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$EMSDK/.emscripten.new"
    mv "$EMSDK/.emscripten.new" "$EMSDK/.emscripten"
    # emcc's JavaScript tools need Debian's node modules, which another node does not look in.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
