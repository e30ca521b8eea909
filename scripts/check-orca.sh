#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a blind player hears the game, with the real screen reader: Debian's Orca in a
# private X session (Xvfb, openbox, a session bus and the accessibility bus), speech-dispatcher
# speaking through espeak-ng into libao's null output (no sound card), and Orca's debug log as
# the record of what was spoken. The game is played by keys alone, from its start through the
# three pages and a draw of eight marks to Sair; at each step the words that must be spoken are
# read from the build's texts.json and judged by scripts/lib/orca_speech.py. With --web, the
# browser's page instead, in Debian's Chromium with its accessibility on: built, served on
# 127.0.0.1 and played by keys from its load through Sair to the end's sentence.
#   check-orca.sh [GAME]   (default: build-tests/app/Vadelume, with its build's texts.json)
#   check-orca.sh --web    (the site of scripts/build-web.sh; VADELUME_WEB_PORT names the port)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
game=${1:-build-tests/app/Vadelume}
source scripts/packages.sh
source scripts/lib/steps.sh
if [ "$game" = --web ]; then
    bash scripts/install-deps.sh "${orca_packages[@]}" "${web_check_packages[@]}" || exit 1
    bash scripts/build-web.sh >/dev/null ||
        { echo "A compilação para navegadores falhou." >&2; exit 1; }
    site=build-web/site
    export VADELUME_TEXTS=build-web/texts.json
else
    bash scripts/install-deps.sh "${orca_packages[@]}" || exit 1
fi
x_log=$(mktemp -t vadelume-orca.XXXXXX.log)
source scripts/lib/xsession.sh
orca_log=$(mktemp -t vadelume-orca-debug.XXXXXX.log)
echo "Log of the session and the game: $x_log"
echo "Orca's debug log: $orca_log"
export VADELUME_TEXTS=${VADELUME_TEXTS:-$(dirname "$game")/../texts.json}
[ -f "$VADELUME_TEXTS" ] || { echo "no texts.json beside the game: $VADELUME_TEXTS"; exit 1; }
orca_pid=""
trap '[ -z "$orca_pid" ] || kill -KILL "$orca_pid" 2>/dev/null; x_teardown' EXIT
# Debian's own Python, which has Orca's bindings.
speech() { /usr/bin/python3 scripts/lib/orca_speech.py "$@"; }

step "A private session with the accessibility bus, speech and Orca"
x_start 1024x768 || { fail "the X server did not start (see $x_log)"; exit 1; }
x_bus || { fail "the session bus did not start"; exit 1; }
x_manager openbox || { fail "openbox did not start"; exit 1; }
home=$x_dir/home
# The bus is told that a screen reader listens, so that Qt offers the game's tree.
/usr/libexec/at-spi-bus-launcher --launch-immediately >>"$x_log" 2>&1 &
x_pids+=($!)
wait_until 10 x_on_bus org.a11y.Bus || { fail "the accessibility bus did not start"; exit 1; }
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >>"$x_log" 2>&1
ok "X server $DISPLAY, openbox and the accessibility bus"

# Orca and the game in Brazilian Portuguese, the locale built here where the system lacks it.
export LANG=pt_BR.UTF-8 LANGUAGE=pt_BR LC_ALL=
portuguese_locale "$x_dir/locale" >>"$x_log" 2>&1 ||
    { fail "the pt_BR.UTF-8 locale could not be built"; exit 1; }

# speech-dispatcher of its own: espeak-ng's voices, into libao's null output.
cp -r /etc/speech-dispatcher "$x_dir/speechd"
cat >>"$x_dir/speechd/speechd.conf" <<'CONF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "pt-BR"
CONF
echo "default_driver=null" >"$home/.libao"
export SPEECHD_ADDRESS=unix_socket:$x_dir/speechd.sock
HOME=$home speech-dispatcher --run-single --timeout 0 --config-dir "$x_dir/speechd" \
    --communication-method unix_socket --socket-path "$x_dir/speechd.sock" \
    --log-dir "$x_dir" >>"$x_log" 2>&1 &
x_pids+=($!)
wait_until 10 test -S "$x_dir/speechd.sock" || { fail "speech-dispatcher did not start"; exit 1; }
ok "speech-dispatcher with espeak-ng, into the null output"

# Orca refuses to start while any other Orca of this user runs on the machine (it looks with
# pgrep), and --replace would end that one: in a process namespace of its own it sees only
# itself. Where the system refuses namespaces it runs as it is.
alone=()
if unshare --pid --fork --mount-proc --kill-child=SIGTERM true 2>/dev/null; then
    alone=(unshare --pid --fork --mount-proc --kill-child=SIGTERM)
fi
# Orca's debug log is read while Orca runs: its own start-up hook writes each line out at once.
mkdir -p "$x_dir/orca"
cat >"$x_dir/orca/orca-customizations.py" <<'PYTHON'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PYTHON
HOME=$home "${alone[@]}" orca --disable braille --user-prefs "$x_dir/orca" \
    --debug-file "$orca_log" >>"$x_log" 2>&1 &
x_pids+=($!)
if wait_until 30 speech ready "$orca_log"; then
    ok "Orca $(dpkg-query -W -f='${Version}' orca) runs and said so in Portuguese"
    # unshare ignores TERM and waits for Orca, the first process of its namespace, which the
    # kernel shields from every signal but KILL from outside: the teardown kills it first.
    [ ${#alone[@]} -eq 0 ] || orca_pid=$(pgrep -P "${x_pids[-1]}")
else
    fail "Orca did not say within 30 s that it runs (see $orca_log)"
    exit 1
fi

if [ "$game" = --web ]; then
    step "The page in Chromium played by keys, as Orca speaks it"
    python3 scripts/serve-web.py --port "${VADELUME_WEB_PORT:-0}" "$site" \
        >"$x_dir/server.txt" 2>>"$x_log" &
    x_pids+=($!)
    wait_until 10 grep -q http "$x_dir/server.txt" || { fail "the server did not start"; exit 1; }
    url=$(grep -o 'http://[^ ]*' "$x_dir/server.txt")
    # A window of the page alone, its accessibility on. Its interface speaks only English here
    # (Debian's Chromium without its translations): its offer to translate the page stays off.
    mkdir -p "$x_dir/chromium/Default"
    echo '{"translate": {"enabled": false}}' >"$x_dir/chromium/Default/Preferences"
    sandbox=()
    [ "$(id -u)" != 0 ] || sandbox=(--no-sandbox) # Chromium refuses its sandbox to root
    mark=$(speech count "$orca_log")
    HOME=$home chromium "${sandbox[@]}" --app="$url" --force-renderer-accessibility \
        --user-data-dir="$x_dir/chromium" --no-first-run --no-default-browser-check \
        --password-store=basic --disable-features=Translate --window-position=0,0 \
        --window-size=1000,740 >>"$x_log" 2>&1 &
    x_pids+=($!)
    if speech page "$orca_log" "$mark" "$site/index.html"; then
        ok "url $url"
    else
        fail "each step spoken as it must be ($url)"
    fi
    summary "Orca speaks the whole page in Chromium, each step once, in Portuguese."
    exit
fi

step "The game played by keys, as Orca speaks it"
mark=$(speech count "$orca_log")
"$game" >>"$x_log" 2>&1 &
game_pid=$!
x_pids+=("$game_pid")
if ! speech play "$orca_log" "$mark"; then
    fail "each step spoken as it must be"
elif wait_until 10 gone "$game_pid"; then
    status=0
    wait "$game_pid" || status=$?
    check "Sair ends the game with status $status" test "$status" -eq 0
else
    fail "Sair did not end the game within 10 s"
    tell_game "$game_pid" "$x_log"
fi

summary "Orca speaks the whole game, each step once, in Portuguese."
