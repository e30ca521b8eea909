#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the benchmarks, prints their tables and writes them to docs/benchmarks.md with the date,
# the machine's cores and the commit measured; never part of the tests. About 25 minutes with
# the default 101 rounds.
#   bash bench/run.sh [ROUNDS]
# Three programs are compared on a private Xvfb with nothing else on it: the game, a plain Qt
# window with one label and one button (bench/plain_window.cpp), and the game with its fonts
# fixed and no fitting (the same sources built with the sizes fixed: app/CMakeLists.txt), a
# lower bound for its start-up.
#  - instructions (callgrind, which does not depend on the machine's load) to the first frame
#    and to idle;
#  - the time from exec to the first frame and the peak resident memory, in ROUNDS alternating
#    rounds, in each of the three ways a program meets the session bus (below);
#  - the tick's accuracy and the event loop's wake-ups, from inside the game.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-101}
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${bench_packages[@]}"
log=$(mktemp -t vadelume-bench.XXXXXX.log)
echo "Log of the build and the tools: $log"

build="build-bench"
cmake --workflow --preset bench >>"$log" 2>&1
game=$build/app/Vadelume
plain=$build/bench/plain_window
bound=$build/bench/fixed_fonts_window

# One private display with nothing else on it, so the first change on screen is the program's.
out=$(mktemp -d)
trap 'x_teardown; rm -rf "$out"' EXIT
x_log=$log
x_start 800x600 || { echo "the X server did not start (see $log)" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
millions() { awk -v n="$1" 'BEGIN {printf "%.1f", n / 1e6}'; }

# The session bus, three ways:
#  refused     an address nobody listens on: no bus at all, and libdbus fails at once;
#  autolaunch  no address: libdbus runs dbus-launch --autolaunch, which finds (or starts, the
#              first time) a bus through the X server, as a bare X session gives;
#  private     a dbus-daemon --session of our own, as a desktop gives.
setups=(refused autolaunch private)
describe_setup() {
    case "$1" in
        refused) echo "bus address refused" ;;
        autolaunch) echo "bus autolaunched through X11" ;;
        private) echo "private dbus-daemon --session" ;;
    esac
}
private_bus=()
enter_setup() {
    case "$1" in
        refused) export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ;;
        autolaunch) unset DBUS_SESSION_BUS_ADDRESS ;;
        private)
            local before=${#x_pids[@]}
            x_bus
            private_bus=("${x_pids[@]:before}")
            ;;
    esac
}
# The autolaunched bus outlives the programs that asked for it: its dbus-launch (the one that
# watches this display) and its daemon are ended here, by their ids, and the address file it
# left is removed.
autolaunched() {
    local pid
    for pid in $(pgrep -x dbus-launch); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$pid"
    done
}
leave_setup() {
    case "$1" in
        refused) unset DBUS_SESSION_BUS_ADDRESS ;;
        autolaunch)
            local launchers file daemon
            launchers=$(autolaunched | paste -sd" ")
            file=$HOME/.dbus/session-bus/$(cat /etc/machine-id 2>/dev/null)-${DISPLAY#:}
            daemon=$(sed -n 's/^DBUS_SESSION_BUS_PID=//p' "$file" 2>/dev/null || true)
            echo "  autolaunched: dbus-launch ${launchers:-none}, dbus-daemon ${daemon:-none}"
            # shellcheck disable=SC2086
            [ -z "$launchers$daemon" ] || kill $launchers $daemon 2>/dev/null || true
            rm -f "$file"
            ;;
        private)
            kill "${private_bus[@]}" 2>/dev/null || true
            x_pids=("${x_pids[@]:0:${#x_pids[@]}-${#private_bus[@]}}")
            private_bus=()
            unset DBUS_SESSION_BUS_ADDRESS
            ;;
    esac
}

# instructions PROGRAM: to the first frame (the first image put on the screen) and to idle.
# stopped_growing PROFILE LAST: the count of PROFILE's dumps, kept in $out/count, no longer grows.
stopped_growing() {
    local now
    now=$(cat "$1".* 2>/dev/null | awk '/^summary/ {s += $2} END {print s + 0}')
    echo "$now" >"$out/count"
    [ "$now" -gt 0 ] && [ $((now - $2)) -lt 20000 ]
}
instructions() {
    local profile=$out/callgrind pid last=-1
    rm -f "$profile".*
    valgrind --tool=callgrind --callgrind-out-file="$profile" \
        --dump-before=xcb_shm_put_image --dump-before=xcb_put_image "$1" >>"$log" 2>&1 &
    pid=$!
    # Idle: the count no longer grows from one dump to the next, two seconds apart.
    for _ in $(seq 60); do
        sleep 2
        callgrind_control -d "$pid" >/dev/null 2>&1 || true
        stopped_growing "$profile" "$last" && break
        last=$(cat "$out/count")
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # Up to the first frame: every dump until the first one its put-image call triggered.
    local first
    first=$(for dump in $(ls "$profile".* | sort -t. -k2 -n); do cat "$dump"; done | awk '
        /^summary/ && !done {s += $2}
        /^desc: Trigger: --dump-before/ {trigger = 1}
        /^totals/ && trigger && !done {first = s; done = 1}
        END {print first}')
    echo "$first $(cat "$out/count")"
}

echo "Counting instructions with callgrind ($(describe_setup refused))..."
enter_setup refused
read -r game_first game_idle < <(instructions "$game")
read -r plain_first plain_idle < <(instructions "$plain")
read -r bound_first bound_idle < <(instructions "$bound")
leave_setup refused

# timed_rounds SETUP: ROUNDS alternating start-ups of the three, after one of each not counted
# (the first after a build reads from a cold cache; the first to autolaunch starts the bus).
# Each line: milliseconds and peak KiB.
timed_rounds() {
    local setup=$1 program
    for program in "$game" "$plain" "$bound"; do "$build/bench/first_frame" "$program" >/dev/null; done
    # The order turns from round to round, so that no program always follows the same one.
    local names=(game plain bound) programs=("$game" "$plain" "$bound")
    for round in $(seq "$rounds"); do
        for step in 0 1 2; do
            local i=$(((round + step) % 3))
            "$build/bench/first_frame" "${programs[i]}" >>"$out/$setup.${names[i]}"
        done
    done
}
for setup in "${setups[@]}"; do
    echo "Timing $rounds rounds, $(describe_setup "$setup")..."
    enter_setup "$setup"
    timed_rounds "$setup"
    leave_setup "$setup"
done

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
# within RATIO GOAL: "yes" or "no".
within() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "yes" : "no"}'; }

tables=$out/tables.md
{
    printf '| Instructions (callgrind, millions), %s | Vadelume | Plain Qt window | Fixed fonts | Vadelume / fixed | Goal | Met |\n|---|---|---|---|---|---|---|\n' \
        "$(describe_setup refused)"
    r=$(ratio "$game_first" "$bound_first")
    printf '| to the first frame | %s | %s | %s | %s | <= 1.20 | %s |\n' "$(millions "$game_first")" \
        "$(millions "$plain_first")" "$(millions "$bound_first")" "$r" "$(within "$r" 1.20)"
    printf '| to idle | %s | %s | %s | %s | | |\n' "$(millions "$game_idle")" "$(millions "$plain_idle")" \
        "$(millions "$bound_idle")" "$(ratio "$game_idle" "$bound_idle")"

    printf '\n| %d rounds, median [95%% interval] | Vadelume | Plain Qt window | Fixed fonts | Vadelume / plain | Goal | Met |\n|---|---|---|---|---|---|---|\n' "$rounds"
    for setup in "${setups[@]}"; do
        for column in 1 2; do
            read -r gm glo ghi < <(stats "$out/$setup.game" "$column")
            read -r pm plo phi < <(stats "$out/$setup.plain" "$column")
            read -r bm blo bhi < <(stats "$out/$setup.bound" "$column")
            read -r rm rlo rhi < <(ratio_of_medians "$out/$setup.game" "$out/$setup.plain" "$column")
            if [ "$column" = 1 ]; then
                what="first frame (ms), $(describe_setup "$setup")"
                goal=1.10
                format='| %s | %.1f [%.1f, %.1f] | %.1f [%.1f, %.1f] | %.1f [%.1f, %.1f] | %.3f [%.3f, %.3f] | <= %s | %s |\n'
            else
                what="peak resident memory (KiB), $(describe_setup "$setup")"
                goal=1.05
                format='| %s | %.0f [%.0f, %.0f] | %.0f [%.0f, %.0f] | %.0f [%.0f, %.0f] | %.3f [%.3f, %.3f] | <= %s | %s |\n'
            fi
            # shellcheck disable=SC2059
            printf "$format" "$what" "$gm" "$glo" "$ghi" "$pm" "$plo" "$phi" "$bm" "$blo" "$bhi" \
                "$rm" "$rlo" "$rhi" "$goal" "$(within "$rm" "$goal")"
        done
    done

    # Without a bus address libdbus would autolaunch a bus here that outlives the probe.
    enter_setup refused
    "$build/bench/timing_probe" ticks 2>>"$log" >"$out/ticks"
    "$build/bench/timing_probe" idle 2>>"$log" >"$out/idle"
    leave_setup refused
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
} >"$tables"
echo
cat "$tables"

# The results file: what was measured, where and when, then the tables.
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit="$commit, with uncommitted changes"
mkdir -p docs
# bench/web.sh's section, at the end, stays as it wrote it.
web_section=$(sed -n '/^## No navegador$/,$p' docs/benchmarks.md 2>/dev/null || true)
{
    printf '# Benchmarks\n\nWritten by `bash bench/run.sh %d`; run it again to bring these figures up to date.\n\n' "$rounds"
    printf -- '- date: %s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')"
    printf -- '- machine: %s cores (nproc), %s\n' "$(nproc)" "$(. /etc/os-release && echo "$PRETTY_NAME")"
    printf -- '- commit: %s\n' "$commit"
    printf -- '- programs: the game (`app/`), a plain Qt window with one label and one button\n'
    printf -- '  (`bench/plain_window.cpp`), and the game built with its fonts fixed at the sizes it\n'
    printf -- '  chooses here, a lower bound for its start-up; on a private Xvfb with no window manager.\n'
    printf -- '- session bus: refused (an address nobody listens on), autolaunched through X11\n'
    printf -- '  (no address, dbus-x11 installed: a bare X session), a private `dbus-daemon --session`\n'
    printf -- '  (a desktop). Instructions are counted with the bus refused.\n\n'
    cat "$tables"
    [ -z "$web_section" ] || printf '\n%s\n' "$web_section"
} >docs/benchmarks.md
echo
echo "Written to docs/benchmarks.md"
