#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game's window under the window managers of the common Linux desktops, each on its
# own private X server: how the window declares itself, that it stays in the taskbar and in
# Alt+Tab once another window covers it, and that its close box ends the game with status 0.
#   check-desktops.sh [GAME] [MANAGER...]   (default: build-tests/app/Vadelume, every manager)
set -uo pipefail
cd "$(dirname "$0")/.."
game=${1:-build-tests/app/Vadelume}
shift || true
managers=("$@")
[ ${#managers[@]} -gt 0 ] || managers=(openbox xfwm4 metacity kwin fluxbox)
source scripts/packages.sh
bash scripts/install-deps.sh "${desktop_packages[@]}" || exit 1

failures=0
XDG_RUNTIME_DIR=$(mktemp -d); export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fail() { echo "  FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "  ok: $*"; }

free_display() {
    for n in $(seq 160 179); do
        [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { echo $n; return; }
    done
    return 1
}

# wait_for SECONDS COMMAND...: retries COMMAND every tenth of a second until it succeeds.
wait_for() {
    local tries=$(($1 * 10)); shift
    for _ in $(seq $tries); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

root_prop() { xprop -root "$1" 2>/dev/null; }
window_prop() { xprop -id "$1" "$2" 2>/dev/null; }
on_bus() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
# Managing windows, and for KWin, with its shortcuts registered on the bus.
manager_ready() {
    root_prop _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || return 1
    [ "$1" != kwin ] || { on_bus org.kde.KWin && on_bus org.kde.kglobalaccel; }
}
active_window() { printf '0x%x' "$(xdotool getactivewindow 2>/dev/null || echo 0)"; }

start_manager() {
    case "$1" in
        xfwm4) xfwm4 --compositor=off --sm-client-disable ;;
        metacity) metacity --replace --sm-disable ;;
        kwin) kwin_x11 --replace ;;
        # fluxbox sets its style's wallpaper through fbsetbg, which finds no setter here and says
        # so in a window of its own, one more stop for Alt+Tab: no wallpaper.
        fluxbox)
            printf 'background: none\n' >"$XDG_RUNTIME_DIR/fluxbox-overlay"
            printf 'session.styleOverlay: %s\n' "$XDG_RUNTIME_DIR/fluxbox-overlay" \
                >"$XDG_RUNTIME_DIR/fluxbox-init"
            fluxbox -rc "$XDG_RUNTIME_DIR/fluxbox-init" ;;
        *) "$1" ;;
    esac
}

check_under() {
    local manager=$1 display pids=() game_pid window status
    echo "== $manager"
    display=$(free_display) || { fail "no free display"; return; }
    Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
    export DISPLAY=:$display
    wait_for 5 xprop -root >/dev/null || { fail "X server did not start"; kill "${pids[@]}"; return; }
    # A session bus of its own, as on a desktop: KWin's shortcuts and xfwm4's settings need one.
    local bus
    bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || { fail "no session bus"; return; }
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 <<<"$bus")
    pids+=($(tail -1 <<<"$bus"))
    start_manager "$manager" >/tmp/vadelume-wm-$manager.log 2>&1 & pids+=($!)
    wait_for 20 manager_ready "$manager" || fail "$manager did not start"

    "$game" & game_pid=$!
    wait_for 10 xdotool search --onlyvisible --pid $game_pid
    window=$(printf '0x%x' "$(xdotool search --onlyvisible --pid $game_pid | head -1)")
    echo "  game window $window"

    local type transient motif hints
    type=$(window_prop "$window" _NET_WM_WINDOW_TYPE)
    [[ $type == *"= _NET_WM_WINDOW_TYPE_NORMAL" ]] && ok "a normal window: $type" || fail "window type: $type"
    transient=$(window_prop "$window" WM_TRANSIENT_FOR)
    [[ $transient == *"not found"* ]] && ok "transient for no other window" || fail "$transient"
    motif=$(window_prop "$window" _MOTIF_WM_HINTS)
    [[ $motif == *"= 0x3, 0x24, 0xa, 0x0, 0x0" ]] && ok "Motif hints offer moving and closing only, caption and border" || fail "$motif"
    hints=$(xprop -id "$window" WM_NORMAL_HINTS 2>/dev/null | tr -s ' \n' ' ')
    local minimum maximum
    minimum=$(sed -n 's/.*minimum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    maximum=$(sed -n 's/.*maximum size: \([0-9]* by [0-9]*\).*/\1/p' <<<"$hints")
    [ -n "$minimum" ] && [ "$minimum" = "$maximum" ] && ok "fixed size $minimum" || fail "size hints: $hints"

    # What the manager offers the user for the window (not every manager says).
    local actions
    actions=$(window_prop "$window" _NET_WM_ALLOWED_ACTIONS)
    if [[ $actions == *"not found"* ]]; then
        echo "  --: $manager lists no allowed actions"
    elif [[ $actions == *ACTION_RESIZE* || $actions == *ACTION_MAXIMIZE* ]]; then
        fail "offers resizing or maximising: $actions"
    else
        ok "offers neither resizing nor maximising:${actions#*=}"
    fi

    # Another program's window covers the game.
    xlogo -geometry 1024x768+0+0 >/dev/null 2>&1 & pids+=($!)
    local cover
    wait_for 10 xdotool search --onlyvisible --class xlogo || fail "the covering window did not show"
    cover=$(printf '0x%x' "$(xdotool search --onlyvisible --class xlogo | head -1)")
    xdotool windowactivate --sync "$cover" >/dev/null 2>&1
    wait_for 5 test "$(active_window)" = "$cover" || fail "the covering window did not take the focus"

    local state clients
    state=$(window_prop "$window" _NET_WM_STATE)
    [[ $state == *SKIP_TASKBAR* || $state == *SKIP_PAGER* ]] && fail "left out of the taskbar: $state" || ok "in the taskbar and pager: ${state#*:}"
    clients=$(root_prop _NET_CLIENT_LIST)
    [[ $clients == *"$window"* ]] && ok "listed among the manager's clients" || fail "not a client: $clients"

    # Alt+Tab from the covering window brings the game back. A busy manager may miss a press
    # made before it has settled on the cover: then the cover still has the focus, and the
    # press is made again.
    local tries=0
    until [ $tries -ge 3 ] || [ "$(active_window)" = "$window" ]; do
        [ "$(active_window)" = "$cover" ] || break
        sleep 0.5
        xdotool keydown alt key Tab sleep 0.3 keyup alt
        wait_for 3 test "$(active_window)" = "$window"
        tries=$((tries + 1))
    done
    if [ "$(active_window)" = "$window" ]; then
        ok "Alt+Tab from the covering window activates the game"
    else
        fail "Alt+Tab activated $(active_window), not the game"
    fi

    # The close box, as the manager delivers it: a delete request to the window.
    wmctrl -i -c "$window"
    local waited=0
    while kill -0 $game_pid 2>/dev/null && [ $waited -lt 50 ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 $game_pid 2>/dev/null; then
        fail "the close box did not end the game"; kill $game_pid
    fi
    wait $game_pid; status=$?
    [ $status -eq 0 ] && ok "the close box ends the game with status 0" || fail "the game ended with status $status"

    kill "${pids[@]}" 2>/dev/null; wait "${pids[@]}" 2>/dev/null
}

for manager in "${managers[@]}"; do check_under "$manager"; done
if [ $failures -gt 0 ]; then
    echo "$failures check(s) failed"; exit 1
fi
echo "Every check passed under: ${managers[*]}"
