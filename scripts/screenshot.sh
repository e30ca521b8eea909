#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshot.png, the front page's picture of the game: the game as play.sh builds
# it, on a private X server under metacity, with the answer to one draw on screen. Metacity draws
# the frame the window asks for, its caption and close box; some managers (openbox among them)
# add boxes of their own to every window. Começar and the
# eight registrations are typed at once, so they all fall within the first half second and the
# figure is Povo. Run it again whenever the window changes.
#   screenshot.sh [OUT.png]   (default: docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/screenshot.png}
source scripts/packages.sh
source scripts/build-folder.sh
source scripts/lib/log.sh
log=build/screenshot.log
x_log=$log
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
usable_build_folder build
bash scripts/install-deps.sh "${build_packages[@]}" "${screenshot_packages[@]}"
mkdir -p build
: >"$log"
logged_build "$log" "Compilando o jogo em build/ (log: $log)" cmake --workflow --preset game

work=$(mktemp -d)
trap 'x_teardown; rm -rf "$work"' EXIT
log_begin "$log" "Abrindo o jogo num servidor X à parte, só para a captura"
x_start 800x600 || log_failed "$log"
x_bus || log_failed "$log"
x_manager metacity || log_failed "$log"
build/app/Vadelume >>"$log" 2>&1 &
x_pids+=($!)
window=$(x_window_of --pid "${x_pids[-1]}") || log_failed "$log"
wait_until 10 x_is_active "$window" || log_failed "$log"

# The window with the manager's frame, as a player sees it.
capture() { limited 20 import -frame -window "$window" "$work/$1.png" 2>>"$log"; }
same() { cmp -s "$work/$1.png" "$work/$2.png"; }
# Changed from the welcome page, and then still for a second: the answer, the draw's last state.
answered() {
    capture now || return
    if same now welcome; then return 1; fi
    if ! same now last; then
        cp "$work/now.png" "$work/last.png"
        since=$EPOCHSECONDS
        return 1
    fi
    [ $((EPOCHSECONDS - since)) -ge 1 ]
}
wait_until 10 capture welcome || log_failed "$log"
cp "$work/welcome.png" "$work/last.png"
since=$EPOCHSECONDS
log_begin "$log" "Sorteando uma figura"
xdotool key --window "$window" --delay 20 alt+c alt+r alt+r alt+r alt+r alt+r alt+r alt+r alt+r \
    >>"$log" 2>&1 || log_failed "$log"
wait_until 20 answered || log_failed "$log"
# Cut to the frame as drawn: metacity's frame window reaches beyond it, for the resize grips of
# other windows, and shows black there. No dates in the file, so that the same window makes the
# same bytes.
limited 60 convert "$work/now.png" -trim +repage -strip "$out" 2>>"$log" || log_failed "$log"
echo "Captura de tela pronta: $out"
