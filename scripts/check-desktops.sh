#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game's window under the window managers of the common Linux desktops, each on its
# own private X server: how the window declares itself, that it stays in the taskbar and in
# Alt+Tab once another window covers it, and that its close box ends the game with status 0.
#   check-desktops.sh [GAME] [MANAGER...]   (default: build-tests/app/Vadelume, every manager)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
game=${1:-build-tests/app/Vadelume}
shift || true
managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(openbox xfwm4 metacity kwin fluxbox)
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${desktop_packages[@]}" || exit 1
# The tools' messages, which the checks read, in no language but their own.
export LC_ALL=C.UTF-8
unset LANGUAGE
echo "Log of the X servers and window managers: $x_log"
games=$(mktemp -d -t vadelume-desktops.XXXXXX)
echo "The game's own output, under each manager: $games/"
trap x_teardown EXIT

window_prop() { xprop -id "$1" "$2" 2>/dev/null; }
# A window as the failure reports it: its id, class and title.
describe() {
    [ -n "$1" ] || { echo "no window"; return; }
    echo "$1 $(xprop -id "$1" WM_CLASS WM_NAME 2>/dev/null | sed 's/^[^=]*= //' | tr '\n' ' ')"
}
# Alt+Tab as a user types it: Alt held until the manager has taken the press, which shows as its
# switcher on screen or the focus moving, then released. A manager that took the keyboard only
# after the keys were up would never see the release and never end its switch. Its status says
# whether the manager showed that it took the press (KWin here shows no switcher).
viewable_windows() { xdotool search --onlyvisible --name '' 2>/dev/null | sort; }
switch_began() { [ "$(x_active_window)" != "$1" ] || [ "$(viewable_windows)" != "$2" ]; }
alt_tab() {
    local from=$1 before status=0
    before=$(viewable_windows)
    xdotool keydown alt key Tab
    wait_until 5 switch_began "$from" "$before" || status=1
    xdotool keyup alt
    return $status
}

check_under() {
    local manager=$1 game_pid window status
    step "$manager"
    x_start 1024x768 || { fail "the X server did not start"; x_teardown; return; }
    # A session bus of its own, as on a desktop: KWin's shortcuts and xfwm4's settings need one.
    x_bus || { fail "no session bus"; x_teardown; return; }
    x_manager "$manager" || { fail "$manager did not start: no manager window on the root"; x_teardown; return; }
    ok "$manager manages the screen (DISPLAY $DISPLAY)"

    local output=$games/$manager.log
    "$game" >"$output" 2>&1 &
    game_pid=$!
    x_pids+=("$game_pid")
    if ! window=$(x_window_of --pid "$game_pid"); then
        fail "the game's window did not show within 20 s"
        tell_game "$game_pid" "$output"
        x_teardown
        return
    fi
    # The manager has taken the window in: its frame, its allowed actions, the focus.
    wait_until 10 x_is_managed "$window" || fail "the manager did not take the game's window in"
    wait_until 10 x_is_active "$window" || note "$manager did not give the new window the focus"
    echo "  game window $window"

    local type transient motif hints
    type=$(window_prop "$window" _NET_WM_WINDOW_TYPE)
    check "a normal window: $type" grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' <<<"$type"
    transient=$(window_prop "$window" WM_TRANSIENT_FOR)
    check "transient for no other window: $transient" grep -q 'not found' <<<"$transient"
    motif=$(window_prop "$window" _MOTIF_WM_HINTS)
    check "Motif hints offer moving and closing only, caption and border: ${motif#*=}" \
        grep -q '= 0x3, 0x24, 0xa, 0x0, 0x0$' <<<"$motif"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null | tr -s ' \n' ' ')
    local minimum maximum
    minimum=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    maximum=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    check "fixed size ${minimum:-?} (maximum ${maximum:-?})" test -n "$minimum" -a "$minimum" = "$maximum"

    # What the manager offers the user for the window (not every manager says).
    local actions
    actions=$(window_prop "$window" _NET_WM_ALLOWED_ACTIONS)
    if [[ $actions == *"not found"* ]]; then
        note "$manager lists no allowed actions"
    elif [[ $actions == *ACTION_RESIZE* || $actions == *ACTION_MAXIMIZE* ]]; then
        fail "offers resizing or maximising: $actions"
    else
        ok "offers neither resizing nor maximising:${actions#*=}"
    fi

    # Another program's window covers the game and takes the focus.
    xlogo -geometry 1024x768+0+0 >>"$x_log" 2>&1 &
    x_pids+=($!)
    local cover
    cover=$(x_window_of --class xlogo) || { fail "the covering window did not show"; x_teardown; return; }
    wait_until 10 x_is_managed "$cover" || fail "the manager did not take the covering window in"
    xdotool windowactivate --sync "$cover" >/dev/null 2>&1
    wait_until 10 x_is_active "$cover" ||
        fail "the covering window did not take the focus: $(describe "$(x_active_window)")"

    local state clients
    state=$(window_prop "$window" _NET_WM_STATE)
    check "in the taskbar and pager: ${state#*:}" test "${state/SKIP_}" = "$state"
    clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null)
    check "listed among the manager's clients" grep -qw "$window" <<<"$clients"

    # Alt+Tab from the covering window brings the game back. A press that leaves no trace at all
    # (no switcher, the focus still on the cover) never reached the manager, as can happen on a
    # loaded machine; it is pressed again, as a user would, and said so.
    local presses=0 shown
    while :; do
        presses=$((presses + 1))
        alt_tab "$cover" && shown=1 || shown=0
        wait_until 10 x_is_active "$window" && break
        if ! x_is_active "$cover" || [ $shown = 1 ] || [ $presses -ge 3 ]; then break; fi
        note "$manager showed no sign of the Alt+Tab press $presses; pressing again"
    done
    if x_is_active "$window"; then
        ok "Alt+Tab from the covering window activates the game ($presses press(es))"
    else
        fail "Alt+Tab activated $(describe "$(x_active_window)"), not the game ($presses press(es))"
    fi

    # The close box, as the manager delivers it: a delete request to the window.
    wmctrl -i -c "$window"
    if wait_until 10 gone "$game_pid"; then
        status=0
        wait "$game_pid" || status=$?
        check "the close box ends the game with status $status" test $status -eq 0
        [ $status -eq 0 ] || tell_output "$output"
    else
        fail "the close box did not end the game within 10 s"
        tell_game "$game_pid" "$output"
    fi
    x_teardown
}

for manager in "${managers[@]}"; do check_under "$manager"; done
summary "Every check passed under: ${managers[*]}"
