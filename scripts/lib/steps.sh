# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the checks: each step says what it checked, a failure is counted and the run goes
# on, and the summary fails the script when anything failed.
#   step TITLE; ok WHAT; fail WHAT; note WHAT; check WHAT COMMAND...; summary MESSAGE
#   wait_until SECONDS COMMAND...; gone PID; limited SECONDS COMMAND...
#   tell_game PID OUTPUT; tell_output OUTPUT; portuguese_locale DIR

failures=0
step() { printf '\n== %s\n' "$*"; }
ok() { echo "  ok: $*"; }
fail() {
    echo "  FAIL: $*"
    failures=$((failures + 1))
}
note() { echo "  --: $*"; }
check() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}
# The script's last word: MESSAGE when every check passed, otherwise the count, and status 1.
summary() {
    echo
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed"
        return 1
    fi
    echo "$*"
}

# Polls COMMAND (its output dropped) until it succeeds or SECONDS have passed; the status says
# which, and a wait that ran out names what it waited for. Every wait of the checks is one of
# these, on the condition it needs. The clock is read in microseconds: EPOCHREALTIME's digits,
# without the locale's decimal point or comma.
wait_until() {
    local seconds=$1 deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        if [ "${EPOCHREALTIME//[!0-9]/}" -ge "$deadline" ]; then
            local what="$*"
            echo "  (waited $seconds s in vain for: ${what%%$'\n'*})" >&2
            return 1
        fi
        sleep 0.05
    done
}

# limited SECONDS COMMAND...: runs COMMAND (a program, not a function), ended with its children
# if it is still running after SECONDS (killed 5 s later if it ignores that), and then says so,
# naming it; the status is then 124. Every external tool of the checks that could hang runs so.
limited() {
    local seconds=$1 status=0
    shift
    timeout -k 5 "$seconds" "$@" || status=$?
    if [ $status -eq 124 ] || [ $status -eq 137 ]; then
        echo "  (ran out of its $seconds s: $*)" >&2
        return 124
    fi
    return $status
}

# gone PID: the process has ended, or is a zombie left for its parent to reap (which kill -0
# still finds). The one test of the checks for a process that should have ended.
gone() {
    local state
    state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null) || return 0
    [ "${state%% *}" = Z ]
}

# tell_game PID OUTPUT: for a failure that involved the game, whether it still runs or how it
# ended (it is reaped then), and the last lines it wrote (to the file OUTPUT).
tell_game() {
    local game_status
    if ! gone "$1"; then
        echo "    the game (pid $1) is still running"
    else
        game_status=0
        wait "$1" 2>/dev/null || game_status=$?
        if [ "$game_status" -gt 128 ] && [ "$game_status" -ne 255 ]; then
            echo "    the game (pid $1) ended by signal $((game_status - 128)) ($(kill -l "$game_status"))"
        else
            echo "    the game (pid $1) ended with status $game_status"
        fi
    fi
    tell_output "$2"
}
tell_output() {
    if [ -s "$1" ]; then
        echo "    its last lines ($1):"
        tail -n 15 "$1" | sed 's/^/      /'
    else
        echo "    it wrote nothing ($1)"
    fi
}

# portuguese_locale DIR: makes pt_BR.UTF-8 usable by the programs started from here, as a
# player's system in Brazil has it: built into DIR (LOCPATH, from Debian's locales package) where
# the system lacks it.
portuguese_locale() {
    locale -a 2>/dev/null | grep -qix 'pt_BR\.utf-\?8' && return 0
    mkdir -p "$1"
    localedef -i pt_BR -f UTF-8 "$1/pt_BR.UTF-8" || return 1
    export LOCPATH=$1
}
