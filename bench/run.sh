#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck source-path=SCRIPTDIR/..
# Runs the benchmarks, prints their tables and writes them to docs/benchmarks.md with the date,
# the machine (cores, installed fonts, load) and the commit measured; never part of the tests.
# About 10 minutes with the default 151 rounds, 3 with 11.
#   bash bench/run.sh [ROUNDS]
# The game is compared on a private Xvfb with nothing else on it with a plain Qt window of the
# same size with one label and one button where the game has its text and its first button
# (bench/plain_window.cpp), with the game with its fonts fixed and no fitting (the same sources
# built with the sizes fixed: app/CMakeLists.txt), a lower bound for its start-up, and with the
# game built without each of its hand-written stand-ins for what Qt does itself (VARIANTS below).
#  - instructions (callgrind, which does not depend on the machine's load) to the first frame
#    and to idle;
#  - the time from exec to the first frame and the peak resident memory, in ROUNDS rounds of one
#    start-up of each program in a shuffled order, in each of the three ways a program meets the
#    session bus (below); the ratios are paired, round by round, so that the machine's load,
#    recorded with each round, weighs alike on both sides of each;
#  - the tick's accuracy and the event loop's wake-ups, from inside the game.
set -eEuo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-151}
log=$(mktemp -t vadelume-bench.XXXXXX.log)
# A step that fails says which one, instead of ending the run in silence.
trap 'echo "bench/run.sh: line $LINENO failed (status $?): $BASH_COMMAND; see $log" >&2' ERR
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${bench_packages[@]}"
echo "Log of the build and the tools: $log"

build="build-bench"
cmake --workflow --preset bench >>"$log" 2>&1
game=$build/app/Vadelume
plain=$build/bench/plain_window
bound=$build/bench/fixed_fonts_window
# Each hand-written stand-in: its name, the program built without it, and what it stands in for.
# It keeps its place only where the game is surely faster with it: the lower end of the 95 %
# interval of the paired first-frame ratio (without / with) above 1.02, in at least one setup.
variants=(early_load)
variant_programs=("$build/bench/without_early_load")
variant_descriptions=("platform::EarlyLoad (fontconfig started on a thread of its own)")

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
# left is removed. Only this user's own processes are looked at: another user's are not ours to
# end, and their environment cannot be read.
autolaunched() {
    local pid
    for pid in $(pgrep -u "$(id -u)" -x dbus-launch || true); do
        if tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | grep -qx "DISPLAY=$DISPLAY"; then
            echo "$pid"
        fi
    done
}
# libdbus names the address file by the machine's id, which systemd keeps in /etc and dbus,
# where there is no systemd, in its own folder.
machine_id() {
    local file
    for file in /etc/machine-id /var/lib/dbus/machine-id; do
        [ -s "$file" ] && { cat "$file"; return; }
    done
    echo "no machine id in /etc/machine-id or /var/lib/dbus/machine-id" >&2
    return 1
}
leave_setup() {
    case "$1" in
        refused) unset DBUS_SESSION_BUS_ADDRESS ;;
        autolaunch)
            local launchers file daemon
            launchers=$(autolaunched | paste -sd" ")
            file=$HOME/.dbus/session-bus/$(machine_id)-${DISPLAY#:}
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
    # In the order callgrind wrote them, by the number after the last dot.
    first=$(for dump in $(printf '%s\n' "$profile".* | awk -F. '{print $NF, $0}' | sort -n |
        cut -d' ' -f2-); do cat "$dump"; done | awk '
        /^summary/ && !done {s += $2}
        /^desc: Trigger: --dump-before/ {trigger = 1}
        /^totals/ && trigger && !done {first = s; done = 1}
        END {print first}')
    echo "$first $(cat "$out/count")"
}

# Every program measured: the game, its yardsticks, and the game without each stand-in.
names=(game plain bound "${variants[@]}")
programs=("$game" "$plain" "$bound" "${variant_programs[@]}")

echo "Counting instructions with callgrind ($(describe_setup refused))..."
enter_setup refused
declare -A first_count idle_count
for i in "${!names[@]}"; do
    read -r "first_count[${names[i]}]" "idle_count[${names[i]}]" < <(instructions "${programs[i]}")
done
leave_setup refused

# timed_rounds SETUP: ROUNDS rounds of one start-up of each program, in a new random order each
# round so that no program always follows the same one, after one of each not counted (the
# first after a build reads from a cold cache; the first to autolaunch starts the bus). Each
# program's file has a line per round: milliseconds and peak KiB; $out/SETUP.load has the
# machine's 1-minute load average as each round began.
timed_rounds() {
    local setup=$1 program i
    for program in "${programs[@]}"; do "$build/bench/first_frame" "$program" >/dev/null; done
    for _ in $(seq "$rounds"); do
        cut -d' ' -f1 /proc/loadavg >>"$out/$setup.load"
        for i in $(shuf -e "${!programs[@]}"); do
            "$build/bench/first_frame" "${programs[i]}" >>"$out/$setup.${names[i]}"
        done
    done
}
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for setup in "${setups[@]}"; do
    echo "Timing $rounds rounds, $(describe_setup "$setup")..."
    enter_setup "$setup"
    timed_rounds "$setup"
    leave_setup "$setup"
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# median_interval: the median of the numbers on standard input and its 95 % interval, from the
# order statistics (no assumption on their distribution).
median_interval() {
    sort -g | awk '
        {v[NR] = $1}
        END {
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            h = 1.96 * sqrt(NR) / 2
            lo = int(NR / 2 - h); hi = int(NR / 2 + h + 1)
            if (lo < 1) lo = 1; if (hi > NR) hi = NR
            printf "%.3f %.3f %.3f\n", m, v[lo], v[hi]
        }'
}
# stats FILE COLUMN: the column's median and its interval.
stats() { awk -v c="$2" '{print $c}' "$1" | median_interval; }
# paired_ratio A B COLUMN: the median over the rounds of A's value over B's in the same round,
# and its interval.
paired_ratio() {
    paste -d' ' "$1" "$2" | awk -v c="$3" -v n="$(awk '{print NF; exit}' "$1")" \
        '{print $c / $(n + c)}' | median_interval
}
# within RATIO GOAL: "yes" or "no". above LOW LIMIT: "yes" or "no".
within() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "yes" : "no"}'; }
above() { awk -v r="$1" -v g="$2" 'BEGIN {print (r > g) ? "yes" : "no"}'; }
fonts_faces=$(fc-list | wc -l)
fonts_families=$(fc-list : family | sort -u | wc -l)

tables=$out/tables.md
{
    printf '| Instructions (callgrind, millions), %s | Vadelume | Plain Qt window | Fixed fonts | Vadelume / plain | Vadelume / fixed |\n|---|---|---|---|---|---|\n' \
        "$(describe_setup refused)"
    printf '| to the first frame | %s | %s | %s | %s | %s |\n' "$(millions "${first_count[game]}")" \
        "$(millions "${first_count[plain]}")" "$(millions "${first_count[bound]}")" \
        "$(ratio "${first_count[game]}" "${first_count[plain]}")" \
        "$(ratio "${first_count[game]}" "${first_count[bound]}")"
    printf '| to idle | %s | %s | %s | %s | %s |\n' "$(millions "${idle_count[game]}")" \
        "$(millions "${idle_count[plain]}")" "$(millions "${idle_count[bound]}")" \
        "$(ratio "${idle_count[game]}" "${idle_count[plain]}")" \
        "$(ratio "${idle_count[game]}" "${idle_count[bound]}")"

    printf '\n| %d rounds, median [95%% interval] | Vadelume | Plain Qt window | Fixed fonts | Vadelume / plain, paired | Goal | Met |\n|---|---|---|---|---|---|---|\n' "$rounds"
    for setup in "${setups[@]}"; do
        for column in 1 2; do
            read -r gm glo ghi < <(stats "$out/$setup.game" "$column")
            read -r pm plo phi < <(stats "$out/$setup.plain" "$column")
            read -r bm blo bhi < <(stats "$out/$setup.bound" "$column")
            read -r rm rlo rhi < <(paired_ratio "$out/$setup.game" "$out/$setup.plain" "$column")
            if [ "$column" = 1 ]; then
                what="first frame (ms), $(describe_setup "$setup")"
                goal=1.25
                format='| %s | %.1f [%.1f, %.1f] | %.1f [%.1f, %.1f] | %.1f [%.1f, %.1f] | %.3f [%.3f, %.3f] | <= %s | %s |\n'
            else
                what="peak resident memory (KiB), $(describe_setup "$setup")"
                goal=1.05
                format='| %s | %.0f [%.0f, %.0f] | %.0f [%.0f, %.0f] | %.0f [%.0f, %.0f] | %.3f [%.3f, %.3f] | <= %s | %s |\n'
            fi
            # shellcheck disable=SC2059 # the format is one of the two above
            printf "$format" "$what" "$gm" "$glo" "$ghi" "$pm" "$plo" "$phi" "$bm" "$blo" "$bhi" \
                "$rm" "$rlo" "$rhi" "$goal" "$(within "$rm" "$goal")"
        done
    done

    printf '\n| Machine load (1-minute average) as each round began | Median | Lowest | Highest |\n|---|---|---|---|\n'
    for setup in "${setups[@]}"; do
        sort -g "$out/$setup.load" | awk -v what="$(describe_setup "$setup")" \
            '{v[NR] = $1} END {printf "| %s | %.2f | %.2f | %.2f |\n", what, v[int((NR + 1) / 2)], v[1], v[NR]}'
    done

    if [ "${#variants[@]}" -gt 0 ]; then
        printf '\n| Stand-in: the game without it / with it, %d rounds, paired | First frame, %s | First frame, %s | First frame, %s | Peak memory, %s | Instructions to the first frame | Stays (lower end > 1.02 somewhere) |\n|---|---|---|---|---|---|---|\n' \
            "$rounds" "${setups[@]}" "${setups[0]}"
        for i in "${!variants[@]}"; do
            name=${variants[i]}
            row="| ${variant_descriptions[i]} |"
            stays=no
            for setup in "${setups[@]}"; do
                read -r rm rlo rhi < <(paired_ratio "$out/$setup.$name" "$out/$setup.game" 1)
                row="$row $(printf '%.3f [%.3f, %.3f]' "$rm" "$rlo" "$rhi") |"
                [ "$(above "$rlo" 1.02)" = no ] || stays=yes
            done
            read -r rm rlo rhi < <(paired_ratio "$out/${setups[0]}.$name" "$out/${setups[0]}.game" 2)
            difference=$(awk -v a="${first_count[$name]}" -v b="${first_count[game]}" \
                'BEGIN {printf "%+.1f M", (a - b) / 1e6}')
            printf '%s %s | %s | %s |\n' "$row" "$(printf '%.3f [%.3f, %.3f]' "$rm" "$rlo" "$rhi")" \
                "$difference" "$stays"
        done
    fi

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

# The results file: what was measured, where and when, then the tables, then what the file
# already kept by hand from its decisions section on.
commit=$(git rev-parse --short HEAD 2>/dev/null || echo unknown)
git diff --quiet HEAD 2>/dev/null || commit="$commit, with uncommitted changes"
decisions_heading='## Stand-ins judged by these benchmarks'
kept=$out/kept.md
awk -v h="$decisions_heading" '$0 == h {keep = 1} keep' docs/benchmarks.md >"$kept" 2>/dev/null || true
mkdir -p docs
{
    printf '# Benchmarks\n\nWritten by %s; run it again to bring these figures up to date.\n\n' \
        "\`bash bench/run.sh $rounds\`"
    printf -- '- date: %s\n' "$(date -u '+%Y-%m-%d %H:%M UTC')"
    printf -- '- machine: %s cores (nproc), %s\n' "$(nproc)" "$(. /etc/os-release && echo "$PRETTY_NAME")"
    printf -- '- load average (1, 5, 15 minutes): %s before the rounds, %s after them\n' \
        "$load_before" "$load_after"
    printf -- '- fonts installed: %s faces in %s families (fc-list)\n' "$fonts_faces" "$fonts_families"
    printf -- '- commit: %s\n' "$commit"
    cat <<'EOF'
- programs: the game (`app/`); a plain Qt window of the game's size with one label and one
  button where the game has its text and its first button, with the same texts and no fitting
  (`bench/plain_window.cpp`); the game built with its fonts fixed at the sizes it chooses here,
  a lower bound for its start-up; the game without each stand-in. On a private Xvfb with no
  window manager; the first frame is the first drawing the X server reports through DAMAGE
  (`bench/first_frame.cpp`), the peak memory is read once the program is idle.
- session bus: refused (an address nobody listens on), autolaunched through X11 (no address,
  dbus-x11 installed: a bare X session), a private `dbus-daemon --session` (a desktop).
  Instructions are counted with the bus refused.
- goals: the first frame at most 1.25 times the plain window's in each setup, the peak memory at
  most 1.05 times; the ratios are paired, round by round.

EOF
    cat "$tables"
    if [ -s "$kept" ]; then
        echo
        cat "$kept"
    fi
} >docs/benchmarks.md.new
mv docs/benchmarks.md.new docs/benchmarks.md
echo
echo "Written to docs/benchmarks.md"
