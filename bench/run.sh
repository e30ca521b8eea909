#!/usr/bin/env bash
# Runs the benchmarks and prints a table. Takes about two minutes; never part of the tests.
#   bash bench/run.sh [RUNS]    (RUNS start-ups of each program, alternating; default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" xvfb libxcb1-dev

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADELUME_BUILD_BENCH=ON \
    -DVADELUME_BUILD_TESTING=OFF >/dev/null
cmake --build "$build" >/dev/null

# One private display with nothing else on it, so the first change on screen is the program's.
display=""
for n in $(seq 140 159); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "no free display" >&2; exit 1; }
Xvfb :$display -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "${XDG_RUNTIME_DIR:-}"' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

out=$(mktemp -d)
# One start-up of each first, not counted: the first run after a build reads from a cold cache.
"$build/bench/first_frame" "$build/app/Vadelume" >/dev/null
"$build/bench/first_frame" "$build/bench/plain_window" >/dev/null
for _ in $(seq "$runs"); do
    "$build/bench/first_frame" "$build/app/Vadelume" >>"$out/game"
    "$build/bench/first_frame" "$build/bench/plain_window" >>"$out/plain"
done
"$build/bench/timing_probe" ticks 2>/dev/null >"$out/ticks"
"$build/bench/timing_probe" idle 2>/dev/null >"$out/idle"

# median FILE COLUMN
median() { awk -v c="$2" '{print $c}' "$1" | sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }
# quantile of absolute values: FILE Q (0..1)
quantile() { awk '{print ($1<0)?-$1:$1}' "$1" | sort -g | awk -v q="$2" '{v[NR]=$1} END {i=int(q*NR+0.999999); if(i<1)i=1; if(i>NR)i=NR; print v[i]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a/b}'; }

game_ms=$(median "$out/game" 1); plain_ms=$(median "$out/plain" 1)
game_kb=$(median "$out/game" 2); plain_kb=$(median "$out/plain" 2)

printf '\n| Measure | Vadelume | Plain Qt window | Ratio | Goal |\n|---|---|---|---|---|\n'
printf '| Start-up to first frame, median of %d (ms) | %.1f | %.1f | %s | <= 1.05 |\n' \
    "$runs" "$game_ms" "$plain_ms" "$(ratio "$game_ms" "$plain_ms")"
printf '| Peak resident memory, median (KiB) | %d | %d | %s | <= 1.05 |\n' \
    "$game_kb" "$plain_kb" "$(ratio "$game_kb" "$plain_kb")"
printf '\n| Tick deviation from the 500 ms grid, %d ticks (ms) | Value | Goal |\n|---|---|---|\n' \
    "$(wc -l <"$out/ticks")"
printf '| median | %.3f | |\n' "$(quantile "$out/ticks" 0.5)"
printf '| 99th percentile | %.3f | |\n' "$(quantile "$out/ticks" 0.99)"
printf '| max | %.3f | < 2 |\n' "$(quantile "$out/ticks" 1)"
printf '\n| Event-loop wake-ups over 10 s | Count | Expected |\n|---|---|---|\n'
printf '| idle, no draw | %s | 0 |\n' "$(awk '/^idle/ {print $2}' "$out/idle")"
printf '| during a draw | %s | 20 |\n' "$(awk '/^draw/ {print $2}' "$out/idle")"
rm -rf "$out"
