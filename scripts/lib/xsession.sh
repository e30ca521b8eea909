# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the checks and the benchmarks: a private X session (Xvfb on a display of its own, a
# session bus, a window manager) started piece by piece, each piece waited for on a condition,
# and torn down by the processes' ids; xprop, xdotool, wmctrl and xdpyinfo each within a time
# limit. Needs scripts/lib/steps.sh (wait_until, gone, limited).
#   x_start [WIDTHxHEIGHT]     an X server; exports DISPLAY
#   x_bus                      a private session bus; exports DBUS_SESSION_BUS_ADDRESS
#   x_manager NAME             a window manager, ready to manage windows
#   x_window_of --pid PID      a window, once mapped (also --class, --name)
#   x_title WINDOW, x_windows_titled REGEX   titles as UTF-8, whatever the locale
#   x_is_managed WINDOW, x_is_active WINDOW, x_active_window
#   x_teardown                 ends what the x_ functions started, newest first
# x_log names the file that collects the tools' output; x_pids holds what x_teardown ends.
# X_DISPLAYS="FIRST LAST" names the display numbers a session may take (default: 100 299): two
# checks, or two clones, given ranges of their own never wait on each other's servers.

x_pids=()
x_dir=""

# The X tools, each ended (and said so) should the server stop answering: none takes a second.
xprop() { limited 20 xprop "$@"; }
xdotool() { limited 20 xdotool "$@"; }
wmctrl() { limited 20 wmctrl "$@"; }
xdpyinfo() { limited 20 xdpyinfo "$@"; }
x_log=${x_log:-$(mktemp -t vadelume-x.XXXXXX.log)}

# The first free display of the range. Xvfb claims a number by its lock file, refuses one that
# another server holds (with or without a lock file) and ends; once ready it writes the number
# to -displayfd. So the claim is atomic even when sessions start at the same moment, and a
# display is only used once this session's own server answers on it. Without -noreset the server
# starts afresh whenever its last client leaves (the probe itself), and refuses connections
# while it does.
x_start() {
    local size=${1:-1024x768} range=${X_DISPLAYS:-100 299} number pid
    command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >>"$x_log"; return 1; }
    [[ $range =~ ^([0-9]+)\ ([0-9]+)$ ]] ||
        { echo "X_DISPLAYS is not \"FIRST LAST\": $range" | tee -a "$x_log" >&2; return 1; }
    x_dir=$(mktemp -d)
    export XDG_RUNTIME_DIR=$x_dir
    for number in $(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"); do
        Xvfb ":$number" -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
            3>"$x_dir/display" >>"$x_log" 2>&1 &
        pid=$!
        wait_until 20 x_ready_or_gone "$pid" "$x_dir/display"
        if [ -s "$x_dir/display" ] && ! gone "$pid"; then
            x_pids+=("$pid")
            export DISPLAY=:$number
            wait_until 10 xdpyinfo && return
            echo "Xvfb on :$number did not answer xdpyinfo within 10 s" | tee -a "$x_log" >&2
            return 1
        fi
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    echo "no free display from ${range/ / to } (X_DISPLAYS)" | tee -a "$x_log" >&2
    return 1
}
x_ready_or_gone() { [ -s "$2" ] || gone "$1"; }

# dbus-daemon prints its address once it listens.
x_bus() {
    local bus
    bus=$(limited 20 dbus-daemon --session --fork --print-address=1 --print-pid=1) || return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
    export DBUS_SESSION_BUS_ADDRESS
    x_pids+=("$(sed -n 2p <<<"$bus")")
}

x_on_bus() {
    limited 10 dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# The manager's check window: named on the root and naming itself, as a running manager keeps it.
x_manager_window() {
    local window
    window=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # //p')
    [ -n "$window" ] || return 1
    xprop -id "$window" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $window\$"
}

# KWin's shortcuts live in kglobalaccel, which grabs a key as KWin binds it to an action. KWin
# first names its actions, then binds their keys: ready once Alt+Tab (Qt's Alt | Key_Tab,
# 150994945) is bound to "Walk Through Windows".
x_kwin_ready() {
    x_on_bus org.kde.KWin && x_on_bus org.kde.kglobalaccel || return 1
    limited 10 dbus-send --session --print-reply --dest=org.kde.kglobalaccel /kglobalaccel \
        org.kde.KGlobalAccel.shortcut "array:string:kwin,Walk Through Windows,KWin,Walk Through Windows" \
        2>/dev/null | grep -qw 'int32 150994945'
}

# The manager runs in a home of its own, as on a new user's first login: what it writes there
# stays out of the user's settings, and no earlier run changes how it starts.
x_manager() {
    local name=$1 home=$x_dir/home
    mkdir -p "$home"
    case "$name" in
        xfwm4) set -- xfwm4 --compositor=off --sm-client-disable ;;
        metacity) set -- metacity --replace --sm-disable ;;
        kwin)
            # KWin draws its Alt+Tab list with Plasma's switchers, which kwin-x11 alone lacks;
            # trying to load one, it sometimes loses the first Alt+Tab. It switches without the
            # list all the same.
            mkdir -p "$home/.config"
            printf '[TabBox]\nShowTabBox=false\n' >"$home/.config/kwinrc"
            set -- kwin_x11 --replace
            ;;
        fluxbox)
            # fluxbox sets its style's wallpaper through fbsetbg, which finds no setter here and
            # says so in a window of its own, one more stop for Alt+Tab: no wallpaper. In a home
            # without these files, its first start sets the wallpaper all the same.
            mkdir -p "$home/.fluxbox"
            printf 'background: none\n' >"$home/.fluxbox/overlay"
            printf 'session.styleOverlay: %s\n' "$home/.fluxbox/overlay" >"$home/.fluxbox/init"
            ;;
    esac
    HOME=$home "$@" >>"$x_log" 2>&1 &
    x_pids+=($!)
    wait_until 30 x_manager_window || return 1
    [ "$name" != kwin ] || wait_until 30 x_kwin_ready
}

x_active_window() {
    xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'
}
x_is_active() { [ "$(x_active_window)" = "$1" ]; }
x_is_managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$1"; }

# x_window_of --pid PID|--class CLASS|--name TITLE [SECONDS]: the id (0x…) of the first window
# xdotool finds that way, once it is mapped (within SECONDS, 20 by default).
x_window_of() {
    local search=("$1" "$2") seconds=${3:-20}
    wait_until "$seconds" xdotool search --onlyvisible "${search[@]}" || return 1
    printf '0x%x\n' "$(xdotool search --onlyvisible "${search[@]}" | head -1)"
}

# A window's title as UTF-8. WM_NAME, the only title xdotool matches, is in the client's locale
# (Wine writes "Instalacao" where no locale is set); _NET_WM_NAME is UTF-8 always, and xprop
# prints it as such only in a UTF-8 locale.
x_title() {
    LC_ALL=C.UTF-8 xprop -id "$1" -notype _NET_WM_NAME WM_NAME 2>/dev/null |
        sed -n 's/^\(_NET_WM_NAME\|WM_NAME\) = "\(.*\)"$/\2/p' | head -1
}
# x_windows_titled REGEX: the visible windows whose title matches REGEX (bash's), one a line.
x_windows_titled() {
    local window title
    for window in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        title=$(x_title "$window")
        [[ $title =~ $1 ]] && echo "$window"
    done
    return 0
}

# Ends each process that is still there, newest first, and waits until it is gone.
x_teardown() {
    local i pid
    for ((i = ${#x_pids[@]} - 1; i >= 0; i--)); do
        pid=${x_pids[i]}
        if kill "$pid" 2>/dev/null && ! wait_until 10 gone "$pid"; then
            kill -9 "$pid" 2>/dev/null || true
        fi
        wait "$pid" 2>/dev/null || true # reaps it where it is this shell's child
    done
    x_pids=()
    [ -z "$x_dir" ] || rm -rf "$x_dir"
    x_dir=""
}
