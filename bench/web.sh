#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's benchmarks: builds the site (scripts/build-web.sh), serves it on 127.0.0.1
# precompressed, runs Lighthouse (as tests/web's lock file pins it) on it as a phone and as a
# desktop, measures it in headless Chromium against the floor, a plain HTML page with the
# welcome's text and the logo (bench/web.mjs), prints the table and writes it to
# docs/benchmarks.md as its section "No navegador", with the date, the machine's cores and the
# commit measured. Never part of the tests. About 2 minutes.
#   bash bench/web.sh [ROUNDS]      (default: 21 rounds on localhost)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}
source scripts/packages.sh
source scripts/lib/steps.sh
bash scripts/install-deps.sh "${web_check_packages[@]}"
command -v npm >/dev/null || bash scripts/install-deps.sh npm
log=$(mktemp -t vadelume-bench-web.XXXXXX.log)
echo "Log of the build and the tools: $log"
bash scripts/build-web.sh >>"$log" 2>&1

work=$(mktemp -d)
server_pid=""
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cp tests/web/package.json tests/web/package-lock.json tests/web/page.mjs bench/web.mjs "$work/"
(cd "$work" && npm ci --no-audit --no-fund) >>"$log" 2>&1
cp -r build-web/site "$work/site"
python3 scripts/serve-web.py --port "${VADELUME_WEB_PORT:-0}" "$work/site" >"$work/server.txt" 2>>"$log" &
server_pid=$!
wait_until 10 grep -q http "$work/server.txt"
url=$(grep -o 'http://[^ ]*' "$work/server.txt")

echo "Lighthouse, as a phone and as a desktop"
sandbox=""
[ "$(id -u)" != 0 ] || sandbox=" --no-sandbox" # Chromium refuses its sandbox to root
for form in mobile desktop; do
    preset=()
    [ "$form" = mobile ] || preset=(--preset=desktop)
    CHROME_PATH=/usr/bin/chromium "$work/node_modules/.bin/lighthouse" "$url" "${preset[@]}" \
        --quiet --chrome-flags="--headless=new$sandbox" --output=json \
        --output-path="$work/lighthouse-$form.json" >>"$log" 2>&1
done
echo "Measuring: $rounds rounds on localhost, then on an emulated phone network"
table=$(node "$work/web.mjs" "$url" "$rounds" build-web/texts.json "$work/site" \
    "$work/lighthouse-mobile.json" "$work/lighthouse-desktop.json" 2>>"$log")
echo "$table"

heading="## No navegador"
{
    # Everything before this section stays as bench/run.sh wrote it.
    sed "/^$heading\$/,\$d" docs/benchmarks.md
    echo "$heading"
    echo
    echo "Written by \`bash bench/web.sh $rounds\`; the site in Debian's Chromium, headless, served"
    echo "precompressed by scripts/serve-web.py, each visit in a fresh profile. The floor is a plain"
    echo "HTML page with the welcome's text and the logo; the phone network is Chromium's emulation"
    echo "of 1.6 Mbit/s down, 750 kbit/s up and 150 ms of latency."
    echo
    echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "- machine: $(nproc) cores (nproc), $(. /etc/os-release && echo "$PRETTY_NAME")"
    echo "- commit: $(git rev-parse --short HEAD)"
    echo "- browser: $(chromium --version 2>/dev/null | head -1)"
    echo "- the tick: the page has no timer; each press carries its time on the page's clock, and"
    echo "  scripts/check-web.sh measures how far each of its presses fell from its aim."
    echo "- load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes) as the run ended."
    echo
    echo "$table"
} >"$work/benchmarks.md"
cp "$work/benchmarks.md" docs/benchmarks.md
echo "Written to docs/benchmarks.md"
