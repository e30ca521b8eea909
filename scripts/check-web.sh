#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the browser's site as a player meets it, in Debian's Chromium and Firefox ESR, both
# headless (Firefox in a private X session), driven by puppeteer-core (Firefox through WebDriver
# BiDi), the site served on 127.0.0.1 precompressed with its validators: what tests/web/check.mjs
# lists, from the welcome in the served HTML to the messages when a file cannot be downloaded,
# with the draws of tests/draws.txt, which the game's model's tests run too. It builds the site
# first (scripts/build-web.sh), with the texts.json that build writes. Screenshots of each step
# stay in build-web/check/shots/; Lighthouse's scores end it. Each step says what it checked;
# any failure fails the script.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${web_check_packages[@]}" || exit 1
# Debian's npm; another node's own npm (which conflicts with Debian's) does as well.
command -v npm >/dev/null || bash scripts/install-deps.sh npm || exit 1
bash scripts/build-web.sh >/dev/null || { echo "A compilação para navegadores falhou." >&2; exit 1; }

build="build-web"
site=$build/site
out=$PWD/$build/check
log=$out/check-web.log
rm -rf "$out/shots" "$out"/*.mjs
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

step "The site's files"
# A first visit fetches every file: the page what it shows, its service worker all the rest.
total=0
for file in "$site"/*; do
    case $file in *.br | *.gz) continue ;; esac
    compressed=$file
    [ ! -f "$file.br" ] || compressed=$file.br
    total=$((total + $(stat -c %s "$compressed")))
done
check "a first visit takes $total bytes, every file compressed as it is sent (at most 100 KB)" \
    test "$total" -le 100000
wasm=$(find "$site" -name 'modelo-*.wasm' -printf '%f\n')
no_qt() { ! grep -q QObject "$1"; }
check "the model is one small wasm ($wasm, $(stat -c %s "$site/$wasm") bytes), with no Qt in it" \
    no_qt "$site/$wasm"

server_pid=""
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null
    x_teardown
}
trap cleanup EXIT

step "The site, served on 127.0.0.1"
# VADELUME_WEB_PORT names the port; by default any free one.
python3 scripts/serve-web.py --port "${VADELUME_WEB_PORT:-0}" "$site" >"$out/server.txt" 2>>"$log" &
server_pid=$!
wait_until 10 grep -q http "$out/server.txt" || fail "the server did not start"
url=$(grep -o 'http://[^ ]*' "$out/server.txt")
check "answers at $url" curl -sf -o /dev/null "$url"
headers=$(curl -sfI -H 'Accept-Encoding: br, gzip' "$url$wasm")
# has_headers HEADERS PATTERN...: every pattern matches a line of HEADERS, case aside.
has_headers() {
    local headers=$1 pattern
    shift
    for pattern in "$@"; do grep -qi "$pattern" <<<"$headers" || return 1; done
}
check "sends the model brotli-compressed, as application/wasm, kept for a year" \
    has_headers "$headers" '^content-encoding: br' '^content-type: application/wasm' \
    '^cache-control: .*max-age=31536000'
tag=$(sed -n 's/^[Ee][Tt][Aa][Gg]: *\(.*\)\r$/\1/p' <<<"$headers")
status_of() { curl -s -o /dev/null -w '%{http_code}' -H 'Accept-Encoding: br, gzip' "$@"; }
check "answers a second visit's request for it with 304 (ETag $tag)" \
    test "$(status_of -H "If-None-Match: $tag" "$url$wasm")" = 304
check "asks the browser to check the page itself each time (no-cache, with validators)" \
    has_headers "$(curl -sfI "$url")" '^cache-control: no-cache' '^etag:' '^last-modified:'

x_start 1280x1024 || fail "Xvfb did not start (see $log)"
for browser in chromium firefox; do
    node "$out/check.mjs" "$browser" "$url" "$build/texts.json" tests/draws.txt "$out/shots" \
        2>>"$log" || failures=$((failures + 1))
done

step "Lighthouse, as a phone and as a desktop"
sandbox=""
[ "$(id -u)" != 0 ] || sandbox=" --no-sandbox" # Chromium refuses its sandbox to root
reports=()
for form in mobile desktop; do
    preset=()
    [ "$form" = mobile ] || preset=(--preset=desktop)
    if CHROME_PATH=/usr/bin/chromium "$out/node_modules/.bin/lighthouse" "$url" "${preset[@]}" \
        --quiet --chrome-flags="--headless=new$sandbox" --output=json \
        --output-path="$out/lighthouse-$form.json" >>"$log" 2>&1; then
        reports+=("$out/lighthouse-$form.json")
    else
        fail "Lighthouse did not run as $form (see $log)"
    fi
done
[ ${#reports[@]} -eq 0 ] || node "$out/scores.mjs" "${reports[@]}" || failures=$((failures + 1))

summary "The site passed every check (screenshots in $out/shots/)."
