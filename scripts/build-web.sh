#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the game for web browsers on Debian 12 (CMake's preset `web`): the game's model
# compiled with Debian's emscripten into a small wasm, and the page around it, drawn from the
# build's texts and layout, in build-web/site/: index.html, the script, the model, the font, the
# pictures, the manifest, the service worker (with .br and .gz copies beside the text files),
# README.txt and LICENSE.txt. The log stays in build-web/.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 0 ] || { echo "uso: build-web.sh" >&2; exit 2; }
source scripts/packages.sh
source scripts/lib/log.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${web_packages[@]}"
# emcc's JavaScript tools need Debian's node modules, which another node does not look in.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build="build-web"
mkdir -p "$build"
log=$build/compilacao.log
: >"$log"
logged_build "$log" "Compilando o jogo para navegadores em $build/ (log: $log)" \
    cmake --workflow --preset web
echo "Pronto em $build/site/:"
(cd "$build/site" && find . -type f ! -name '*.br' ! -name '*.gz' | sort | sed 's|^\./|  |')
