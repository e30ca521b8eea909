#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks' own helpers (scripts/lib/steps.sh) do what the checks rely on: a wait ends when its
# condition holds and fails when time runs out, a time limit ends a tool that hangs, and a
# process counts as gone once it has ended, zombie or reaped, and not before.
set -uo pipefail
cd "$(dirname "$0")/../.." || exit 1
source scripts/lib/steps.sh

expect() {
    local what=$1
    shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}
not() { ! "$@"; }

flag=$(mktemp -u)
(sleep 0.2 && touch "$flag") &
expect "wait_until succeeds once its condition holds" wait_until 5 test -e "$flag"
rm -f "$flag"
expect "wait_until fails when its time runs out" not wait_until 0 false 2>/dev/null
said=$(wait_until 0 false 2>&1)
expect "and names what it waited for" grep -q 'false' <<<"$said"

status=0
said=$(limited 0.2 sleep 30 2>&1) || status=$?
expect "limited ends a command that outlasts its time, with status 124" test "$status" -eq 124
expect "and names it" grep -q 'sleep 30' <<<"$said"
status=0
limited 5 sh -c 'exit 3' || status=$?
expect "limited passes the command's own status on" test "$status" -eq 3

sleep 30 &
running=$!
expect "a running process is not gone" not gone "$running"
kill "$running"
expect "a process killed is gone, before its parent reaps it" wait_until 5 gone "$running"
wait "$running" 2>/dev/null
expect "and once reaped" gone "$running"

summary "The checks' helpers work."
