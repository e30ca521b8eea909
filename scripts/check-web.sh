#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the browser's build as a player meets it, in Debian's Chromium and Firefox ESR, both
# headless, driven by puppeteer-core (Firefox through WebDriver BiDi), the site served on
# 127.0.0.1 precompressed: the welcome, the three pages, Sair and the end state; all sixteen
# figures by clicks aimed at the middle of each half second, each click's lateness measured; the
# keyboard; a phone's touch screen upright and sideways, then turned with the game open, its
# texts read by OCR; the messages when the download fails (with no error on the page) and when
# WebAssembly or WebGL is off. Screenshots of each step stay in build-web/check/. Each step says
# what it checked; any failure fails the script.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${web_check_packages[@]}" || exit 1
# Debian's npm; another node's own npm (which conflicts with Debian's) does as well.
command -v npm >/dev/null || bash scripts/install-deps.sh npm || exit 1
bash scripts/build-web.sh || exit 1

build="build-web"
out=$PWD/$build/check
log=$out/check-web.log
rm -rf "$out"
mkdir -p "$out/shots"
: >"$log"
x_log=$log
echo "Log: $log; capturas de tela: $out/shots/"

step "The driver: puppeteer-core, as the lock file pins it"
cp tests/web/package.json tests/web/package-lock.json tests/web/*.mjs "$out/"
if (cd "$out" && npm ci --no-audit --no-fund) >>"$log" 2>&1; then
    ok "puppeteer-core $(sed -n 's/^  "version": "\(.*\)",$/\1/p' \
        "$out/node_modules/puppeteer-core/package.json")"
else
    fail "npm ci (see $log)"
    summary "" || exit 1
fi

# The texts and figures the checks expect, from the texts.json a native build wrote.
python3 scripts/lib/web_texts.py "$out/texts.json"

server_pid=""
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null
    x_teardown
}
trap cleanup EXIT

step "The site, served on 127.0.0.1"
python3 scripts/serve-web.py --port 0 "$build/site" >"$out/server.txt" 2>>"$log" &
server_pid=$!
wait_until 10 grep -q http "$out/server.txt" || fail "the server did not start"
url=$(grep -o 'http://[^ ]*' "$out/server.txt")
check "answers at $url" curl -sf -o /dev/null "$url"
headers=$(curl -sfI -H 'Accept-Encoding: br, gzip' "${url}Vadelume.wasm")
check "sends the .wasm brotli-compressed, as application/wasm" \
    grep -qiz 'content-encoding: br.*content-type: application/wasm\|content-type: application/wasm.*content-encoding: br' <<<"$headers"

step "The README's download sizes are this build's"
# Megabytes (10^6 bytes) with a decimal comma, as the README writes them; within a tenth of one,
# so that a few bytes more or less do not flip the rounding of the figure.
readme_text=$(tr -s ' \n' '  ' <README.md)
for file in Vadelume.wasm Vadelume.wasm.br Vadelume.wasm.gz; do
    given=$(grep -o "\`$file\` ([0-9]*,[0-9] MB)" <<<"$readme_text" | grep -o '[0-9]*,[0-9]' | tr , .)
    bytes=$(stat -c %s "$build/site/$file")
    check "$file: $bytes bytes, the README says ${given:-nothing} MB" \
        awk -v given="${given:--1}" -v bytes="$bytes" \
        'BEGIN { d = given - bytes / 1e6; exit !(given >= 0 && d <= 0.1 && d >= -0.1) }'
done

# Firefox draws WebGL only on a display: both browsers run in a private X session.
x_start 1024x768 || fail "Xvfb did not start (see $log)"
for browser in chromium firefox; do
    node "$out/check.mjs" "$browser" "$url" "$out/texts.json" "$out/shots" 2>>"$log" ||
        failures=$((failures + 1))
done

summary "The browser's build passed every check (screenshots in $out/shots/)."
