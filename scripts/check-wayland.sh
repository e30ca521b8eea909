#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game as a native Wayland client in the compositors of the common desktops, each
# headless, with a session bus and an accessibility bus of its own: through the accessibility
# tree, as a screen reader drives it, the game starts, shows its three pages and a full draw and
# ends with Sair; its frame offers the close box only and the client area keeps its size; the
# close box, the window's own or KWin's, ends the game too. Weston's screen is saved as the
# player sees it, and the answer read off it.
#   check-wayland.sh [GAME] [COMPOSITOR...]
#   (default: build-tests/app/Vadelume; weston, weston-2x (scaled twice), mutter, kwin)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
game=${1:-build-tests/app/Vadelume}
shift || true
compositors=("$@")
[ ${#compositors[@]} -gt 0 ] || compositors=(weston weston-2x mutter kwin)
source scripts/packages.sh
source scripts/lib/steps.sh
bash scripts/install-deps.sh "${wayland_packages[@]}" || exit 1
# The tools' messages, which the checks read, in no language but their own.
export LC_ALL=C.UTF-8
unset LANGUAGE
log=$(mktemp -t vadelume-wayland.XXXXXX.log)
shots=$(mktemp -d -t vadelume-wayland.XXXXXX)
echo "Log of the compositors and the game: $log"
echo "Screenshots and the game's own output: $shots"

# VADELUME_WAYLAND_SOCKET names the compositors' socket (default vadelume-wayland), in each
# session's own runtime folder.
socket=${VADELUME_WAYLAND_SOCKET:-vadelume-wayland}
pids=()
dir=""
# Ends each process started, newest first, and waits until it is gone.
teardown() {
    local i pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        if kill "$pid" 2>/dev/null && ! wait_until 10 gone "$pid"; then
            kill -9 "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true
    done
    pids=()
    [ -z "$dir" ] || { cat "$dir/compositor.log" >>"$log" 2>/dev/null; rm -rf "$dir"; }
    dir=""
}
trap teardown EXIT
# Debian's own Python, which has the AT-SPI bindings; each command waits 20 s at most for what
# it needs, a few times over.
a11y() { limited 120 /usr/bin/python3 scripts/lib/game_a11y.py "$@"; }
on_bus() {
    limited 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}
# The compositor has made its globals known: a shell for windows and a screen.
compositor_ready() {
    local globals
    globals=$(limited 10 wayland-info 2>/dev/null) || return 1
    grep -q "'xdg_wm_base'" <<<"$globals" && grep -q "'wl_output'" <<<"$globals"
}

# A runtime folder, a session bus and an accessibility bus, as a desktop session has them; the
# bus is told that a screen reader listens, as Orca tells it, so that the game offers its tree.
start_session() {
    local bus
    dir=$(mktemp -d)
    chmod 700 "$dir"
    export XDG_RUNTIME_DIR=$dir
    bus=$(limited 20 dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS
    pids+=("$(sed -n 2p <<<"$bus")")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >>"$log" 2>&1 &
    pids+=($!)
    wait_until 10 on_bus org.a11y.Bus || return 1
    limited 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
        variant:boolean:true >>"$log" 2>&1
}

start_compositor() {
    local name=$1
    mkdir -p "$dir/home"
    case "$name" in
        weston | weston-2x)
            # --debug lets a client take screenshots.
            set -- weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
                --socket="$socket" --idle-time=0 --debug
            [ "$name" = weston ] || set -- "$@" --scale=2
            ;;
        mutter)
            set -- mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 \
                --wayland-display="$socket"
            ;;
        kwin)
            # Debian gives kwin_wayland a file capability (to raise its own limits), which a
            # container's bounding set may lack, and then refuses to run it: a copy without it
            # runs all the same. KWin loads its own Qt platform only under its own name.
            mkdir -p "$dir/bin"
            cp /usr/bin/kwin_wayland "$dir/bin/kwin_wayland"
            set -- env QT_LOGGING_RULES=kwin_scripting.debug=true "$dir/bin/kwin_wayland" \
                --virtual --no-lockscreen --no-global-shortcuts --socket "$socket" --width 1024 \
                --height 768
            ;;
        *) return 1 ;;
    esac
    HOME=$dir/home WAYLAND_DISPLAY='' "$@" >"$dir/compositor.log" 2>&1 &
    pids+=($!)
    export WAYLAND_DISPLAY=$socket
    wait_until 30 compositor_ready && return
    echo "  $name offered no window shell and screen within 30 s; its last lines:"
    tail -n 15 "$dir/compositor.log" | sed 's/^/      /'
    return 1
}

# Starts the game as a native Wayland client, its output in a file of its own (game_output);
# game_pid names it.
game_runs=0
start_game() {
    game_runs=$((game_runs + 1))
    game_output=$shots/$1-game-$game_runs.log
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland "$game" >"$game_output" 2>&1 &
    game_pid=$!
    pids+=("$game_pid")
}
# A step that involved the game failed: the step, and how the game is.
game_failed() {
    fail "$1"
    tell_game "$game_pid" "$game_output"
}
# Waits until the game has ended, and checks that it ended with status 0.
ended_by() {
    local status=0
    if ! wait_until 10 gone "$game_pid"; then
        game_failed "$1 did not end the game within 10 s"
        return
    fi
    wait "$game_pid" || status=$?
    check "$1 ends the game with status $status" test "$status" -eq 0
    [ "$status" -eq 0 ] || tell_output "$game_output"
}

# kwin_script NAME: runs scripts/lib/NAME.js in KWin, once.
kwin_script() {
    local id
    id=$(limited 10 dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$PWD/scripts/lib/$1.js" "string:$1" |
        awk '/int32/ {print $2}')
    [ -n "$id" ] || return 1
    limited 10 dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run \
        >>"$log" 2>&1
}
# What KWin's frame offers for the window, as KWin's scripting reads it: a line of the
# compositor's log.
kwin_offers() {
    kwin_script kwin_window || return 1
    wait_until 10 grep -q 'vadelume-window:' "$dir/compositor.log" || return 1
    grep -m1 -o 'vadelume-window:.*' "$dir/compositor.log"
}
# KWin draws the frame: never maximising or resizing a window of fixed size, always offering to
# minimise it, which a Wayland window cannot refuse (the desktop's minimum).
check_kwin_frame() {
    local offers
    offers=$(kwin_offers) || { fail "KWin's scripting did not say what its frame offers"; return; }
    echo "    $offers"
    check "KWin's frame offers neither maximising nor resizing" \
        grep -q 'maximizable=false resizeable=false' <<<"$offers"
    check "KWin's frame offers the close box, and a border" \
        grep -q 'closeable=true border=true' <<<"$offers"
}

# screenshot OUT SCALE: Weston's screen, and the answer read off it as the player reads it.
# tesseract misses words of text as small as the game's at 1x: it reads the screen enlarged to
# what 2x shows.
screenshot() {
    local out=$1 scale=$2 taken
    taken=$(mktemp -d)
    (cd "$taken" && limited 20 weston-screenshooter >>"$log" 2>&1)
    if wait_until 10 compgen -G "$taken/*.png" && mv "$taken"/*.png "$out"; then
        ok "what the player sees: $out"
        a11y caption "$out" "$scale" || fail "the caption on the screen"
        limited 60 convert "$out" -resize $((200 / scale))% "$taken/read.png"
        limited 120 tesseract "$taken/read.png" - -l por 2>>"$log" |
            limited 30 python3 scripts/lib/window_text.py answer ||
            fail "the screen does not show the answer"
    else
        fail "weston-screenshooter saved no screenshot within 10 s"
    fi
    rm -rf "$taken"
}

check_in() {
    local name=$1 frame=own
    [ "$name" != kwin ] || frame=compositor
    step "$name"
    start_session || { fail "no session or accessibility bus"; teardown; return; }
    start_compositor "$name" || { fail "$name did not start"; teardown; return; }
    ok "$name runs headless (WAYLAND_DISPLAY $WAYLAND_DISPLAY)"

    start_game "$name"
    if ! a11y window; then
        game_failed "the window did not come up"
        teardown
        return
    fi
    a11y frame "$frame" || fail "the frame"
    [ "$name" != kwin ] || check_kwin_frame
    a11y play || game_failed "the pages and the draw"
    case "$name" in
        weston) screenshot "$shots/$name.png" 1 ;;
        weston-2x) screenshot "$shots/$name.png" 2 ;;
    esac
    a11y exit || game_failed "Sair"
    ended_by "Sair"

    start_game "$name"
    if [ "$frame" = own ]; then
        if ! a11y window || ! a11y close; then game_failed "the close box"; fi
        ended_by "the window's close box"
    else
        if ! a11y window || ! kwin_script kwin_close; then game_failed "KWin's close box"; fi
        ended_by "KWin's close box"
    fi
    teardown
}

for compositor in "${compositors[@]}"; do check_in "$compositor"; done
summary "Every check passed in: ${compositors[*]}"
