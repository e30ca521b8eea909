#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks and prints their tables; never part of the tests. About 20 minutes with
# the default 151 rounds.
#   bash bench/run.sh [ROUNDS]
# Three programs are compared on a private Xvfb with nothing else on it: the game, a plain Qt
# window with one label and one button (bench/plain_window.cpp), and the game with its fonts
# fixed and no fitting (bench/fixed_fonts.cpp), a lower bound for its start-up.
#  - instructions (callgrind, which does not depend on the machine's load) to the first frame
#    and to idle;
#  - the time from exec to the first frame and the peak resident memory, in ROUNDS alternating
#    rounds, without a session bus and with one of its own (a private dbus-daemon);
#  - the tick's accuracy and the event loop's wake-ups, from inside the game.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-151}
source scripts/packages.sh
bash scripts/install-deps.sh "${build_packages[@]}" xvfb libxcb1-dev valgrind dbus

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVADELUME_BUILD_BENCH=ON \
    -DVADELUME_BUILD_TESTING=OFF >/dev/null
cmake --build "$build" >/dev/null
game=$build/app/Vadelume
plain=$build/bench/plain_window
bound=$build/bench/fixed_fonts_window

# One private display with nothing else on it, so the first change on screen is the program's.
display=""
for n in $(seq 140 159); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "no free display" >&2; exit 1; }
out=$(mktemp -d)
Xvfb :$display -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
bus_pid=""
trap 'kill $xvfb $bus_pid 2>/dev/null; rm -rf "$out"' EXIT
for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
export DISPLAY=:$display QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$out
unset DBUS_SESSION_BUS_ADDRESS

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
millions() { awk -v n="$1" 'BEGIN {printf "%.1f", n / 1e6}'; }

# instructions PROGRAM: to the first frame (the first image put on the screen) and to idle.
instructions() {
    local profile=$out/callgrind pid
    rm -f "$profile".*
    valgrind --tool=callgrind --callgrind-out-file="$profile" \
        --dump-before=xcb_shm_put_image --dump-before=xcb_put_image "$1" >/dev/null 2>&1 &
    pid=$!
    # Idle: the count stops growing.
    local last=-1 now
    for _ in $(seq 60); do
        sleep 2
        callgrind_control -d "$pid" >/dev/null 2>&1 || true
        now=$(cat "$profile".* 2>/dev/null | awk '/^summary/ {s += $2} END {print s + 0}')
        [ "$now" -gt 0 ] && [ $((now - last)) -lt 20000 ] && break
        last=$now
    done
    kill "$pid"; wait "$pid" 2>/dev/null || true
    # Up to the first frame: every dump until the first one its put-image call triggered.
    local first
    first=$(for dump in $(ls "$profile".* | sort -t. -k2 -n); do cat "$dump"; done | awk '
        /^summary/ && !done {s += $2}
        /^desc: Trigger: --dump-before/ {trigger = 1}
        /^totals/ && trigger && !done {first = s; done = 1}
        END {print first}')
    echo "$first $now"
}

echo "Counting instructions with callgrind..."
read -r game_first game_idle < <(instructions "$game")
read -r plain_first plain_idle < <(instructions "$plain")
read -r bound_first bound_idle < <(instructions "$bound")

# rounds LABEL: ROUNDS alternating start-ups of the three, after one of each not counted (the
# first after a build reads from a cold cache). Each line: milliseconds and peak KiB.
timed_rounds() {
    local label=$1
    for program in "$game" "$plain" "$bound"; do "$build/bench/first_frame" "$program" >/dev/null; done
    # The order turns from round to round, so that no program always follows the same one.
    local names=(game plain bound) programs=("$game" "$plain" "$bound")
    for round in $(seq "$rounds"); do
        for step in 0 1 2; do
            local i=$(((round + step) % 3))
            "$build/bench/first_frame" "${programs[i]}" >>"$out/$label.${names[i]}"
        done
    done
}
echo "Timing $rounds rounds without a session bus..."
timed_rounds nobus
echo "Timing $rounds rounds with a session bus..."
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(head -1 <<<"$bus")
bus_pid=$(tail -1 <<<"$bus")
timed_rounds bus
kill "$bus_pid"; bus_pid=""
unset DBUS_SESSION_BUS_ADDRESS

# stats FILE [COLUMN]: the median and its 95 % interval (order statistics).
stats() {
    awk -v c="${2:-1}" '{print $c}' "$1" | sort -g | awk '
        {v[NR] = $1}
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            h = 1.96 * sqrt(NR) / 2
            lo = int(NR / 2 - h); hi = int(NR / 2 + h + 1)
            if (lo < 1) lo = 1; if (hi > NR) hi = NR
            printf "%.3f %.3f %.3f\n", m, v[lo], v[hi]
        }'
}
# ratio_of_medians A B COLUMN: A's median over B's, and its 95 % interval from 2000 resamplings
# of the rounds.
ratio_of_medians() {
    paste -d' ' <(awk -v c="$3" '{print $c}' "$1") <(awk -v c="$3" '{print $c}' "$2") | awk '
        function median(x, n,    i, j, t, y) {
            for (i = 1; i <= n; i++) y[i] = x[i]
            for (i = 2; i <= n; i++) { t = y[i]; for (j = i - 1; j >= 1 && y[j] > t; j--) y[j + 1] = y[j]; y[j + 1] = t }
            return (n % 2) ? y[(n + 1) / 2] : (y[n / 2] + y[n / 2 + 1]) / 2
        }
        {a[NR] = $1; b[NR] = $2}
        END {
            srand(20261218)
            for (r = 1; r <= 2000; r++) {
                for (i = 1; i <= NR; i++) { k = int(rand() * NR) + 1; ra[i] = a[k]; rb[i] = b[k] }
                q[r] = median(ra, NR) / median(rb, NR)
            }
            for (i = 2; i <= 2000; i++) { t = q[i]; for (j = i - 1; j >= 1 && q[j] > t; j--) q[j + 1] = q[j]; q[j + 1] = t }
            printf "%.3f %.3f %.3f\n", median(a, NR) / median(b, NR), q[50], q[1951]
        }'
}

printf '\n| Instructions (callgrind, millions) | Vadelume | Plain Qt window | Fixed fonts | Vadelume / fixed | Goal |\n|---|---|---|---|---|---|\n'
printf '| to the first frame | %s | %s | %s | %s | <= 1.05 |\n' "$(millions "$game_first")" \
    "$(millions "$plain_first")" "$(millions "$bound_first")" "$(ratio "$game_first" "$bound_first")"
printf '| to idle | %s | %s | %s | %s | |\n' "$(millions "$game_idle")" "$(millions "$plain_idle")" \
    "$(millions "$bound_idle")" "$(ratio "$game_idle" "$bound_idle")"

printf '\n| %d rounds, median [95%% interval] | Vadelume | Plain Qt window | Fixed fonts | Vadelume / plain | Goal |\n|---|---|---|---|---|---|\n' "$rounds"
for label in nobus bus; do
    for column in 1 2; do
        read -r gm glo ghi < <(stats "$out/$label.game" "$column")
        read -r pm plo phi < <(stats "$out/$label.plain" "$column")
        read -r bm blo bhi < <(stats "$out/$label.bound" "$column")
        read -r rm rlo rhi < <(ratio_of_medians "$out/$label.game" "$out/$label.plain" "$column")
        if [ "$column" = 1 ]; then
            what="first frame (ms), $([ $label = bus ] && echo "with a session bus" || echo "no session bus")"
            goal=$([ $label = bus ] && echo "<= 1.08" || echo "<= 1.05")
            format='| %s | %.1f [%.1f, %.1f] | %.1f [%.1f, %.1f] | %.1f [%.1f, %.1f] | %.3f [%.3f, %.3f] | %s |\n'
        else
            what="peak resident memory (KiB), $([ $label = bus ] && echo "with a session bus" || echo "no session bus")"
            goal="<= 1.05"
            format='| %s | %.0f [%.0f, %.0f] | %.0f [%.0f, %.0f] | %.0f [%.0f, %.0f] | %.3f [%.3f, %.3f] | %s |\n'
        fi
        # shellcheck disable=SC2059
        printf "$format" "$what" "$gm" "$glo" "$ghi" "$pm" "$plo" "$phi" "$bm" "$blo" "$bhi" \
            "$rm" "$rlo" "$rhi" "$goal"
    done
done

"$build/bench/timing_probe" ticks 2>/dev/null >"$out/ticks"
"$build/bench/timing_probe" idle 2>/dev/null >"$out/idle"
# quantile of absolute values: FILE Q (0..1)
quantile() { awk '{print ($1<0)?-$1:$1}' "$1" | sort -g | awk -v q="$2" '{v[NR]=$1} END {i=int(q*NR+0.999999); if(i<1)i=1; if(i>NR)i=NR; print v[i]}'; }
printf '\n| Tick deviation from the 500 ms grid, %d ticks (ms) | Value | Goal |\n|---|---|---|\n' \
    "$(wc -l <"$out/ticks")"
printf '| median | %.3f | |\n' "$(quantile "$out/ticks" 0.5)"
printf '| 99th percentile | %.3f | |\n' "$(quantile "$out/ticks" 0.99)"
printf '| max | %.3f | < 2 |\n' "$(quantile "$out/ticks" 1)"
printf '\n| Event-loop wake-ups over 10 s | Count | Expected |\n|---|---|---|\n'
printf '| idle, no draw | %s | 0 |\n' "$(awk '/^idle/ {print $2}' "$out/idle")"
printf '| during a draw | %s | 20 |\n' "$(awk '/^draw/ {print $2}' "$out/idle")"
