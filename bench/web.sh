#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's benchmarks: builds the site (scripts/build-web.sh), serves it on 127.0.0.1
# precompressed, measures it in headless Chromium and Firefox ESR (bench/web.mjs), prints the
# table and writes it to docs/benchmarks.md as its section "No navegador", with the date, the
# machine's cores and the commit measured. Never part of the tests. About 5 minutes.
#   bash bench/web.sh [ROUNDS] [TICK_SECONDS]      (defaults: 21 rounds, 60 s)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}
tick_seconds=${2:-60}
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${web_check_packages[@]}"
command -v npm >/dev/null || bash scripts/install-deps.sh npm
log=$(mktemp -t vadelume-bench-web.XXXXXX.log)
echo "Log of the build and the tools: $log"
bash scripts/build-web.sh >>"$log" 2>&1

work=$(mktemp -d)
server_pid=""
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null
    x_teardown
    rm -rf "$work"
}
trap cleanup EXIT
cp tests/web/package.json tests/web/package-lock.json tests/web/page.mjs bench/web.mjs "$work/"
(cd "$work" && npm ci --no-audit --no-fund) >>"$log" 2>&1
# The site, and beside it the blank page whose first paint is the yardstick: the same ground
# as the game's page, nothing on it.
cp -r build-web/site "$work/site"
printf '<!DOCTYPE html>\n<html lang="pt-BR"><head><meta charset="utf-8"><title>-</title></head>%s\n' \
    '<body style="margin:0;background:#3a6ea5"></body></html>' >"$work/site/blank.html"
python3 scripts/serve-web.py --port 0 "$work/site" >"$work/server.txt" 2>>"$log" &
server_pid=$!
wait_until 10 grep -q http "$work/server.txt"
url=$(grep -o 'http://[^ ]*' "$work/server.txt")
x_log=$log
x_start 1024x768 # Firefox draws WebGL only on a display

echo "Measuring: $rounds rounds of the first frame, then ${tick_seconds} s of ticks in each browser"
node "$work/web.mjs" "$url" "$rounds" "$tick_seconds" >"$work/results.json" 2>>"$log"
brotli_bytes=$(stat -c %s build-web/site/Vadelume.wasm.br)
wasm_bytes=$(stat -c %s build-web/site/Vadelume.wasm)

section=$(python3 - "$work/results.json" "$brotli_bytes" "$wasm_bytes" "$rounds" <<'PYTHON'
import json, math, statistics, sys
results = json.load(open(sys.argv[1]))
brotli, wasm, rounds = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])

def interval(values):
    """The median and its 95% interval by order statistics (no assumption on the shape)."""
    s = sorted(values)
    n = len(s)
    k = max(0, math.floor((n - 1.96 * math.sqrt(n)) / 2) - 1)
    return statistics.median(s), s[k], s[n - 1 - k]

def met(good):
    return "yes" if good else "no"

rows = []
mb = brotli / 1e6
rows.append(("the .wasm, brotli-compressed (MB; %.1f MB as it is)" % (wasm / 1e6),
             "%.3f (%d bytes)" % (mb, brotli), "<= 3.2", met(mb <= 3.2)))
gaps = [p["game"] - p["blank"] for p in results["pairs"]]
m, lo, hi = interval(gaps)
g, glo, ghi = interval([p["game"] for p in results["pairs"]])
b, blo, bhi = interval([p["blank"] for p in results["pairs"]])
rows.append(("the blank page's first paint (ms), median [95%]", "%.0f [%.0f, %.0f]" % (b, blo, bhi),
             "", ""))
rows.append(("the game's first frame (ms), median [95%]", "%.0f [%.0f, %.0f]" % (g, glo, ghi),
             "", ""))
rows.append(("first frame after the blank page's first paint (s), median [95%]",
             "%.2f [%.2f, %.2f]" % (m / 1000, lo / 1000, hi / 1000), "<= 0.8", met(m <= 800)))
slow = results["slowRounds"]
rows.append(("first frame at 10 Mbit/s, 40 ms latency (s), median of %d [min, max]" % len(slow),
             "%.2f [%.2f, %.2f]" % (statistics.median(slow) / 1000, min(slow) / 1000,
                                    max(slow) / 1000), "<= 5", met(statistics.median(slow) <= 5000)))
for name, tick in results["ticks"].items():
    intervals, late = tick["intervals"], tick["late"]
    if not intervals:
        rows.append(("the tick in %s" % name, "no ticks seen", "", "no"))
        continue
    median = statistics.median(intervals)
    rows.append(("the tick in %s: median interval over %d ticks (ms)" % (name, tick["ticks"]),
                 "%.2f" % median, "500 +- 1", met(abs(median - 500) <= 1)))
    rows.append(("the tick in %s: latest against its grid (ms)" % name, "%.1f" % max(late),
                 "<= 20", met(max(late) <= 20)))
print("| %d rounds, headless, site on 127.0.0.1 | Value | Goal | Met |" % rounds)
print("|---|---|---|---|")
for row in rows:
    print("| %s | %s | %s | %s |" % row)
PYTHON
)
echo "$section"

heading="## No navegador"
{
    # Everything before this section stays as bench/run.sh wrote it.
    sed "/^$heading\$/,\$d" docs/benchmarks.md
    echo "$heading"
    echo
    echo "Written by \`bash bench/web.sh $rounds\`; the site in Debian's Chromium and Firefox ESR,"
    echo "headless (Firefox on a private Xvfb, for its WebGL), served precompressed by"
    echo "scripts/serve-web.py, each first-frame round in a fresh profile."
    echo
    echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "- machine: $(nproc) cores (nproc), $(. /etc/os-release && echo "$PRETTY_NAME")"
    echo "- commit: $(git rev-parse --short HEAD)"
    echo "- browsers: $(chromium --version 2>/dev/null | head -1); $(firefox-esr --version 2>/dev/null | head -1)"
    echo "- first frame: the frame after the one in which the game composes its welcome; the"
    echo "  blank page: the same ground colour, nothing on it (its \`first-paint\`)."
    echo "- tick: when the game's tick ran (the timeouts due on its half-second grid), over"
    echo "  ${tick_seconds} s of a draw left idle."
    echo "- load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes) as the run ended."
    echo
    echo "$section"
} >"$work/benchmarks.md"
cp "$work/benchmarks.md" docs/benchmarks.md
echo "Written to docs/benchmarks.md"
