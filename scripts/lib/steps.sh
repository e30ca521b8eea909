# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the checks: each step says what it checked, a failure is counted and the run goes
# on, and the summary fails the script when anything failed.
#   step TITLE; ok WHAT; fail WHAT; note WHAT; check WHAT COMMAND...; summary MESSAGE
#   wait_until SECONDS COMMAND...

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
# which. Every wait of the checks is one of these, on the condition it needs. The clock is read
# in microseconds: EPOCHREALTIME's digits, without the locale's decimal point or comma.
wait_until() {
    local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
