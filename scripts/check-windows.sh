#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows build as a Windows user would meet it: the exe read from outside (its DLLs,
# protections, identity and icon, a byte-identical rebuild), then the installer and the game
# under Wine, on a private X server with a window manager, each case in a fresh private Wine
# prefix: the game started in Wine's virtual desktop and answering Enter with no click; every
# text it shows read by OCR with grey smoothing and with ClearType, at 96 and 144 DPI, and with
# a wide dialog font; the installer driven page by page by keyboard, its pages read by OCR; last
# the project's tests built for Windows. Each step says what it checked; any failure fails the
# script. Every tool that could hang runs with a time limit, and one that ran out is named.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${wine_packages[@]}" || exit 1

build="build-windows"
mkdir -p "$build"
log=$PWD/$build/check-windows.log
: >"$log"
# timed SECONDS COMMAND...: COMMAND (a program, not a function), its errors to the log, ended
# with its children after SECONDS (the library's limited); one that ran out of time is named on
# the screen, also from inside a wait that hides its output, and gives status 124.
exec {screen}>&2
timed() {
    local seconds=$1 status=0
    shift
    limited "$seconds" "$@" 2>>"$log" || status=$?
    [ $status -ne 124 ] || echo "  TIME: $* ran out of its $seconds s" >&$screen
    return $status
}
# The first build of Qt for Windows takes up to 33 minutes on two shared cores.
timed 5400 bash scripts/build-windows.sh --with-tests || { echo "the build failed (see $log)"; exit 1; }
# The texts the window is read against, from the game's native build (build/, the game's preset):
# a cross build cannot run the program that writes them.
if ! { timed 1800 cmake --preset game && timed 1800 cmake --build build --target vadelume_texts; } \
    >>"$log"; then
    echo "the native build of texts.json failed (see $log)"
    exit 1
fi
export VADELUME_TEXTS=$PWD/build/texts.json

# The identity the build was made with (NAME, VERSION, VERSION_TEXT, DESCRIPTION, VENDOR,
# COPYRIGHT...), exported for scripts/lib/pe_check.py too.
set -a
# shellcheck source=/dev/null # written by the build
source "$build/identity.env"
set +a
# shellcheck disable=SC2153 # NAME comes from identity.env
exe=$build/$NAME.exe
installer=$build/$NAME-$VERSION-windows.exe
zip=$build/$NAME-$VERSION-windows.zip
python=/usr/bin/python3 # Debian's, with pefile

step "The executable"
file "$exe"
check "a 64-bit Windows GUI program" grep -q 'PE32+ executable (GUI) x86-64' <(file "$exe")
timed 60 $python scripts/lib/pe_check.py "$exe" || failures=$((failures + 1))

step "The installer's version information"
timed 60 $python scripts/lib/pe_check.py --installer "$installer" || failures=$((failures + 1))

step "The icon the exe carries"
icons=$(timed 60 wrestool -x --type=group_icon "$exe" | icotool -l - 2>/dev/null)
echo "  ${icons//$'\n'/$'\n'  }"
check "one icon group with 16 x 16 and 32 x 32 in 16 colours" test "$(echo "$icons" |
    grep -c -- '--bit-depth=4 --palette-size=16')" -eq 2 -a "$(echo "$icons" | wc -l)" -eq 2
check "the 16 x 16 image" grep -q -- '--width=16 --height=16' <<<"$icons"
check "the 32 x 32 image" grep -q -- '--width=32 --height=32' <<<"$icons"

step "A second build, in another folder, is byte-identical"
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
VADELUME_WINDOWS_BUILD=$again/build timed 1800 bash scripts/build-windows.sh >/dev/null ||
    fail "the second build failed"
check "$(sha256sum "$exe" | cut -c1-16)… both times" cmp -s "$exe" "$again/build/Vadelume.exe"

step "The portable zip"
unzip -l "$zip" | sed 's/^/  /'
check "holds the exe, the Readme and the licence, nothing else" \
    test "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = "LICENSE.txt README.txt Vadelume.exe "
check "its exe is the one built" cmp -s "$exe" <(unzip -p "$zip" Vadelume.exe)
# The text files as Notepad reads them right: every line ended by CR LF, and the Readme marked as
# UTF-8 by a byte-order mark (without one, Notepad takes it for the ANSI code page).
crlf_only() { [ "$(grep -c $'\r$' "$1")" -eq "$(wc -l <"$1")" ] && [ -s "$1" ]; }
utf8_bom() { cmp -s <(head -c 3 "$1") <(printf '\357\273\277'); }
text_files() { # text_files WHERE FOLDER
    check "$1: README.txt in UTF-8 with a byte-order mark" utf8_bom "$2/README.txt"
    check "$1: README.txt's lines end in CR LF" crlf_only "$2/README.txt"
    check "$1: LICENSE.txt's lines end in CR LF" crlf_only "$2/LICENSE.txt"
}
unzip -q -d "$again/zip" "$zip"
text_files "the zip" "$again/zip"

# Wine, on a private X server with a window manager, in fresh prefixes made from one made once.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d)
echo "Tool output: $log"
cleanup() {
    local prefix
    for prefix in "$work"/*/; do WINEPREFIX=$prefix $wineserver -k 2>/dev/null; done
    x_teardown
    rm -rf "$again" "$work"
}
trap cleanup EXIT

# The X session the checks run in: a private Xvfb with openbox.
x_log=$log
x_start 1280x1024 || { echo "the X server did not start (see $log)"; exit 1; }
x_manager openbox || { echo "openbox did not start (see $log)"; exit 1; }
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine's programs run within a time; wine_done waits until every one of the prefix has ended.
wine_run() { timed 120 $wine "$@" >>"$log"; }
wine_done() { timed 60 $wineserver -w; }
xdo() { timed 10 xdotool "$@"; }
# Message boxes' buttons are Wine's, in the language of the locale their program runs in: the
# installer and the uninstaller run in Brazilian Portuguese, as on a player's Windows.
portuguese_locale "$work/locale" >>"$log" 2>&1 || { echo "no pt_BR.UTF-8 locale (see $log)"; exit 1; }
retry_cancel="Repetir Cancelar"
start_setup() { LC_ALL=pt_BR.UTF-8 $wine "$@" >>"$log" 2>&1 & }

step "A Wine prefix as Wine makes it"
# Wine does not read fonts-wine's folder: give the prefix the fonts Windows has. Its font
# smoothing stays Wine's and Windows' standard, grey (FontSmoothingType 1).
base=$work/base
WINEPREFIX=$base timed 300 $wine wineboot -i >>"$log"
mkdir -p "$base/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/* "$base/drive_c/windows/Fonts/"
WINEPREFIX=$base wine_done
check "Wine $($wine --version 2>/dev/null)" test -d "$base/drive_c/windows"
check "grey font smoothing (FontSmoothingType 1)" grep -q 'FontSmoothingType.*0x1$' \
    <(WINEPREFIX=$base timed 60 $wine reg query 'HKCU\Control Panel\Desktop' | tr -d '\r')
WINEPREFIX=$base $wineserver -k 2>/dev/null

# A copy of that prefix for one case, with its own settings:
#   new_prefix NAME [cleartype] [dpi=N] [font=FILE,FAMILY]
new_prefix() {
    if [[ ${WINEPREFIX:-} == "$work"/* ]]; then
        $wineserver -k 2>/dev/null
        rm -rf "$WINEPREFIX"
    fi
    export WINEPREFIX=$work/$1
    shift
    cp -a "$base" "$WINEPREFIX"
    local setting desktop='HKCU\Control Panel\Desktop'
    for setting in "$@"; do
        case $setting in
            cleartype) wine_run reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f ;;
            dpi=*) wine_run reg add "$desktop" /v LogPixels /t REG_DWORD /d "${setting#dpi=}" /f ;;
            font=*) # the dialog font, at 9 points (12 pixels at 96 DPI), regular, as LOGFONTW
                local file=${setting#font=} family=${setting#*,}
                cp "${file%,*}" "$WINEPREFIX/drive_c/windows/Fonts/"
                wine_run reg add "$desktop\\WindowMetrics" /v MessageFont /t REG_BINARY /f \
                    /d "$($python scripts/lib/logfont.py "$family")" ;;
        esac
    done
    wine_done
}

programs() { echo "$WINEPREFIX/drive_c/Program Files/Vadelume"; }
start_menu() { echo "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vadelume'
registry() { # the uninstall entry, or nothing
    local entry
    entry=$(timed 60 $wine reg query "$key") || return 0
    tr -d '\r' <<<"$entry"
}
registered() { sed -n "s/^ *$1 *REG_SZ *//p" <(registry); } # registered NAME: a value of the entry
# shellcheck disable=SC2120 # given a folder through check, which shellcheck does not follow
silent_install() { # silent_install [/D=FOLDER]: ends with status 0, the game in its folder
    timed 120 $wine "$installer" /S "$@" >>"$log" || return
    wine_done
    [ $# -gt 0 ] || test -f "$(programs)/Vadelume.exe"
}

# The window read off the screen: OCR of the whole window, four times enlarged, then of the row
# of buttons on its own (the band of their captions, in black and white: their frames and focus
# mark hide a short caption from OCR), or of a message box whole in black and white (buttons_row
# box), or, where the window has no such row, of the whole read as one block.
window=""
buttons_row=yes
read_window() {
    timed 10 import -window "$window" "$work/window.png" || return
    local width height
    read -r width height < <(timed 20 identify -format '%w %h' "$work/window.png")
    timed 20 convert "$work/window.png" -resize 400% -colorspace Gray "$work/large.png"
    timed 30 tesseract "$work/large.png" - -l por
    if [ $buttons_row = yes ]; then
        timed 20 convert "$work/window.png" -crop $((width * 46 / 100))x$((height * 7 / 100))+$((
            width * 54 / 100))+$((height * 90 / 100)) +repage -colorspace Gray -resize 400% \
            -threshold 55% "$work/large.png"
    elif [ $buttons_row = box ]; then
        timed 20 convert "$work/window.png" -colorspace Gray -resize 400% -threshold 55% \
            "$work/large.png"
    fi
    timed 30 tesseract "$work/large.png" - -l por --psm 6
}
# reads WHAT MODE ARGS...: waits until the window reads as it should (window_text.py MODE ARGS),
# at most 20 seconds, then says what was read.
read_and_judge() {
    read_window >"$work/read.txt"
    $python scripts/lib/window_text.py "$@" <"$work/read.txt" >"$work/judged.txt"
}
reads() {
    local what=$1 status=0
    shift
    wait_until 20 read_and_judge "$@" || status=1
    echo "  $what:"
    sed 's/^/  /' "$work/judged.txt"
    failures=$((failures + $(grep -c 'FAIL' "$work/judged.txt")))
    return $status
}
keep_screenshot() { cp "$work/window.png" "$build/wine-$1.png"; }

game_pid=""
not() { ! "$@"; }
# Windows are found by their titles as UTF-8, which Wine writes whatever the locale.
game_window() {
    window=$(x_windows_titled '^Vadelume$' | head -1)
    [ -n "$window" ]
}
start_game() { # as from its shortcut
    (cd "$(programs)" && exec $wine 'C:\Program Files\Vadelume\Vadelume.exe' >>"$log" 2>&1) &
    game_pid=$!
    buttons_row=yes
    wait_until 30 game_window
}
# The game asks for the activation once its window shows, so it may come a moment after the map.
is_active() { [ "$(xdo getactivewindow)" = "$window" ]; }
game_ended() { # game_ended WHAT: the process ends by itself, with status 0
    local status
    if ! wait_until 10 gone "$game_pid"; then
        fail "$1 did not end the game"; kill $game_pid; return
    fi
    wait $game_pid; status=$?
    check "$1 ends the game with status $status" test $status -eq 0
}

# Every text the window shows, read off the screen: the welcome, the three pages, the prompt of
# a draw and its answer, then Sair. Keys only, never a click.
every_text() { # every_text NAME
    if ! start_game; then fail "the game's window did not show"; return; fi
    eval "$(xdo getwindowgeometry --shell "$window")"
    # shellcheck disable=SC2153 # WIDTH and HEIGHT come from xdotool, by eval
    echo "  window $WIDTH x $HEIGHT at $X,$Y"
    check "the window is active, with the keyboard focus" wait_until 10 is_active
    reads "the welcome" texts kTitleAtStart kWelcome kCaptionStart kCaptionNextPage
    keep_screenshot "$1-welcome"
    xdo key Tab # from Começar to Avançar >
    for page in 1 2 3; do
        xdo key space
        reads "page $page" texts kIntroPages$page
    done
    reads "the exit button after the pages" texts kCaptionExit
    keep_screenshot "$1-page3"
    xdo key alt+c
    reads "the draw's prompt" texts kPrompt kCaptionRegister kCaptionExit
    xdo key --delay 20 alt+r alt+r alt+r alt+r alt+r alt+r alt+r alt+r
    reads "the answer" texts kTitleAnswer kCaptionStart
    reads "the answer's text" answer
    keep_screenshot "$1-answer"
    xdo key alt+s
    game_ended "Alt+S (Sair)"
}

new_prefix grey-96
step "Silent install ($(basename "$installer") /S)"
check "the install ends with status 0" silent_install
for installed in Vadelume.exe README.txt LICENSE.txt Desinstalar.exe; do
    check "C:\\Program Files\\Vadelume\\$installed" test -f "$(programs)/$installed"
done
check "the installed exe is the one built" cmp -s "$exe" "$(programs)/Vadelume.exe"
text_files installed "$(programs)"
# shellcheck disable=SC2120 # given a folder through check, which shellcheck does not follow
shortcuts() { # shortcuts [FOLDER]: the Start menu folder (Vadelume) holds both shortcuts,
    local folder # pointing at their files
    folder="$(start_menu)/${1:-Vadelume}"
    test -f "$folder/Vadelume.lnk" -a -f "$folder/Leia-me.lnk" &&
        grep -qa 'Vadelume.exe' "$folder/Vadelume.lnk" && grep -qa 'README.txt' "$folder/Leia-me.lnk"
}
check "Start menu folder Vadelume: Vadelume.lnk for the game, Leia-me.lnk for README.txt" shortcuts
entry=$(registry)
echo "$entry" | grep -E 'Display|Publisher|Contact|Readme|Uninstall|StartMenu' | sed 's/^ */  /'
check "listed among installed programs as Vadelume" grep -q 'DisplayName *REG_SZ *Vadelume$' <<<"$entry"
check "version $VERSION" grep -q "DisplayVersion *REG_SZ *$VERSION$" <<<"$entry"
check "publisher" grep -q "Publisher *REG_SZ *$VENDOR$" <<<"$entry"
check "its icon is the game's" grep -q 'DisplayIcon *REG_SZ *C:\\Program Files\\Vadelume\\Vadelume.exe,0$' <<<"$entry"
check "support: the contact the packages name" grep -q "Contact *REG_SZ *$VENDOR <" <<<"$entry"
check "support: the Readme" grep -q 'Readme *REG_SZ *C:\\Program Files\\Vadelume\\README.txt$' <<<"$entry"

step "The uninstaller's version information, its own"
timed 60 $python scripts/lib/pe_check.py --uninstaller "$(programs)/Desinstalar.exe" ||
    failures=$((failures + 1))

step "In Wine's virtual desktop, where Wine manages windows as Windows does: Enter, no click"
(cd "$(programs)" && exec $wine explorer /desktop=vadelume,1024x768 \
    'C:\Program Files\Vadelume\Vadelume.exe' >>"$log" 2>&1) &
desktop_pid=$!
desktop_window() {
    window=$(x_windows_titled '^vadelume - Wine desktop$' | head -1)
    [ -n "$window" ]
}
buttons_row=no
if wait_until 30 desktop_window; then
    check "the desktop is active, with the keyboard focus" wait_until 10 is_active
    reads "the game in the desktop" texts kWelcome kCaptionStart
    keep_screenshot desktop-start
    xdo key Return
    reads "Enter started the draw" texts kPrompt kCaptionRegister
    keep_screenshot desktop-enter
    xdo key alt+s
    check "Alt+S ends the game and its desktop" wait_until 20 gone "$desktop_pid"
else
    fail "the virtual desktop did not show"
fi
kill $desktop_pid 2>/dev/null
$wineserver -k 2>/dev/null

step "The game, grey smoothing, 96 DPI"
every_text grey-96
step "The close box"
if start_game; then
    eval "$(xdo getwindowgeometry --shell "$window")"
    reads "the window" texts kWelcome
    # Wine draws the caption itself: its close box is the last button on the right.
    xdo mousemove --window "$window" $((WIDTH - 9)) 9 click 1
    game_ended "the close box"
else
    fail "the game did not open again"
fi

# registered_uninstall STATUS: the entry's QuietUninstallString run as Windows runs a command
# line and waited for as a tool that uninstalls by it waits (a batch file's line, which cmd runs
# to its end), checked to end with STATUS; after an uninstall, every program of the prefix then
# waited for (the uninstaller's copy that removes it ends after it).
registered_uninstall() {
    local command status=0
    command=$(registered QuietUninstallString)
    [ -n "$command" ] || { fail "the entry has no QuietUninstallString"; return; }
    printf '@%s\r\n@exit /b %%ERRORLEVEL%%\r\n' "$command" >"$WINEPREFIX/drive_c/uninstall.bat"
    timed 120 $wine cmd /c 'C:\uninstall.bat' >>"$log" || status=$?
    check "the entry's QuietUninstallString, $command, ends with status $status" \
        test $status -eq "$1"
    [ "$1" -ne 0 ] || wine_done
}
step "Silent uninstall, by the command the entry registers"
registered_uninstall 0
check "C:\\Program Files\\Vadelume is gone" wait_until 10 test ! -e "$(programs)"
check "the Start menu folder is gone" test ! -e "$(start_menu)/Vadelume"
check "the entry among installed programs is gone" test -z "$(registry)"

for case in "cleartype-96 cleartype" "grey-144 dpi=144" "cleartype-144 cleartype dpi=144"; do
    read -r -a settings <<<"$case" # the name, then the settings
    name=${settings[0]}
    new_prefix "${settings[@]}"
    step "The game, ${name/-/ smoothing, } DPI"
    if silent_install; then every_text "$name"; else fail "the silent install"; fi
done

new_prefix wide-font font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf,DejaVu\ Sans
step "The game with a wide dialog font: DejaVu Sans at 9 points, grey smoothing, 96 DPI"
if silent_install; then every_text wide-font; else fail "the silent install"; fi

new_prefix installer
step "Installing page by page, by keyboard, without a Start menu folder"
# The installer's and the uninstaller's main window: the largest visible one of their title;
# installer_box: any other of that title, a message box on top of it.
setup_title='^(Des)?[Ii]nstala.*o do Vadelume'
setup_window=""
installer_window() {
    local w
    window=$(for w in $(x_windows_titled "$setup_title"); do
        eval "$(xdo getwindowgeometry --shell "$w")"
        echo "$((WIDTH * HEIGHT)) $w"
    done | sort -n | tail -1 | cut -d' ' -f2)
    setup_window=$window
    [ -n "$window" ]
}
installer_box() {
    window=$(x_windows_titled "$setup_title" | grep -vx "$setup_window" | head -1)
    [ -n "$window" ]
}
title_of_setup() { x_title "$setup_window"; }
# The installer up to its Install button, each page waited for: NAME [ARGUMENT...]. On the Start
# menu page, whose folder's name is selected, the name in start_menu_as is typed over it.
start_menu_as=""
installer_to_install() {
    local page
    start_setup "$installer" "${@:2}"
    wait_until 30 installer_window && wait_until 10 is_active || return 1
    for page in "Boas-vindas" "Licença" "Local da instalação" "Pasta no menu Iniciar"; do
        reads "$1: $page" words "$page" >/dev/null || return 1
        [ "$page" != "Pasta no menu Iniciar" ] || [ -z "$start_menu_as" ] ||
            xdo type "$start_menu_as"
        xdo key Return
    done
}
# The game's own question, by its text and its buttons, and no other box (such as NSIS's own
# "Não foi possível gravar este arquivo", with Anular, Repetir and Ignorar).
question() { # the box in $window
    buttons_row=box
    reads "the question, its text and its buttons ($retry_cancel) only" only \
        "Feche o Vadelume e tente de novo." "$retry_cancel"
    buttons_row=no
}
# cancel_question WORK NAME: Cancelar in the game's question, the box in $window; the page then
# says that the WORK (Instalação, Desinstalação) was cancelled and nothing changed, and its one
# button ends the program. The screenshots are NAME-question and NAME-cancelled.
cancel_question() {
    question
    keep_screenshot "$2-question"
    xdo key Escape # Cancelar
    window=$setup_window
    reads "cancelled" words "$1 cancelada. O Vadelume está aberto. Nada foi alterado. Fechar"
    check "no button says Cancelar" not grep -qi cancelar "$work/read.txt"
    keep_screenshot "$2-cancelled"
    check "the title: \"$(title_of_setup)\"" test "$(title_of_setup)" = "$1 do Vadelume: Interrompida"
}
start_setup "$installer"
buttons_row=no
if wait_until 30 installer_window; then
    check "the installer is active, with the keyboard focus" wait_until 10 is_active
    reads "welcome" words "Boas-vindas à instalação do Vadelume. Este assistente vai instalar o" \
        "Vadelume no seu computador. Clique em Avançar para continuar. Cancelar"
    keep_screenshot installer-welcome
    xdo key Return
    reads "licence, which informs and asks for nothing" words "Licença. O Vadelume é software" \
        "livre, sob a GNU GPL. Pressione Page Down para ler o restante. O Vadelume é software" \
        "livre: você pode jogá-lo, copiá-lo, estudá-lo, modificá-lo e distribuí-lo nos termos da" \
        "Licença Pública Geral GNU. Você não precisa aceitar nada para instalar e jogar o" \
        "Vadelume. Voltar Avançar Cancelar"
    check "no button to accept (\"Aceito\")" not grep -qiw aceito "$work/read.txt"
    keep_screenshot installer-licence
    xdo key Return
    reads "folder" words "Local da instalação. Escolha a pasta em que o Vadelume será instalado." \
        "Pasta de destino Procurar Espaço necessário: disponível: Voltar Avançar"
    keep_screenshot installer-folder
    check "sizes with a decimal comma: $(grep -o -m1 'necessário: *[0-9][0-9,.]* *[KMG]B' \
        "$work/read.txt")" grep -Eq 'necessário: *[0-9]+,[0-9] *MB' "$work/read.txt"
    xdo key Return
    reads "Start menu" words "Pasta no menu Iniciar. Escolha a pasta do menu Iniciar para os" \
        "atalhos do Vadelume. Os atalhos do Vadelume e do Leia-me serão criados nesta pasta do" \
        "menu Iniciar. Não criar os atalhos Instalar"
    keep_screenshot installer-start-menu
    xdo key alt+n Return
    reads "installing" words "Instalação concluída. O Vadelume foi instalado. Concluído Extraindo" \
        "Vadelume.exe Desinstalar.exe"
    keep_screenshot installer-installed
    check "the title: \"$(title_of_setup)\"" test "$(title_of_setup)" = "Instalação do Vadelume: Concluída"
    xdo key Return
    reads "finish" words "Instalação do Vadelume concluída. O Vadelume foi instalado no seu" \
        "computador. Clique em Concluir para fechar este assistente. Jogar o Vadelume agora" \
        "Mostrar o Leia-me"
    keep_screenshot installer-finish
    xdo key Return
    step "The game, started from the installer's last page"
    buttons_row=yes
    if wait_until 30 game_window; then
        check "the window is active, with the keyboard focus" wait_until 10 is_active
        xdo key Return
        reads "Enter started the draw" texts kPrompt kCaptionRegister
        xdo key alt+s
        check "Alt+S ends the game" wait_until 10 not game_window
    else
        fail "the game did not start"
    fi
    check "the game is installed" test -f "$(programs)/Vadelume.exe"
    check "no Start menu folder" test ! -e "$(start_menu)/Vadelume"
    check "no Start menu folder remembered" not grep -q StartMenuFolder <(registry)
else
    fail "the installer's window did not show"
fi
wait_until 20 not installer_window || fail "the installer did not end"

# The player closes the game in the middle of the installer's question, with its close box (its
# first page has no Sair) once it is on top, then answers Repetir, the question's default button.
game=""
close_game_then_retry() { # the message box in $window
    local box=$window
    window=$game
    xdo windowactivate "$game"
    check "the game is active again" wait_until 10 is_active
    eval "$(xdo getwindowgeometry --shell "$game")"
    xdo mousemove --window "$game" $((WIDTH - 9)) 9 click 1
    check "the close box ends the game" wait_until 10 gone "$game_pid"
    window=$box
    xdo windowactivate "$box"
    check "the question is active again" wait_until 10 is_active
    xdo key Return
}

step "Installing while the game runs: the installer asks to close it, and stops if not"
if start_game; then
    game=$window
    if installer_to_install "again"; then
        buttons_row=no
        if wait_until 30 installer_box; then
            cancel_question Instalação installer
            check "the installed exe is untouched" cmp -s "$exe" "$(programs)/Vadelume.exe"
            check "the game still runs" not gone "$game_pid"
            xdo key Return # Fechar, the only button left
            check "the installer ends" wait_until 20 not installer_window
        else
            fail "no question about the running game"
        fi
    else
        fail "the installer did not come to its Install button"
    fi
    if installer_to_install "once more"; then
        if wait_until 30 installer_box; then
            question
            close_game_then_retry
            window=$setup_window
            reads "installed after the retry" words "Instalação concluída. O Vadelume foi instalado."
            check "the installed exe is the one built" cmp -s "$exe" "$(programs)/Vadelume.exe"
            check "the Start menu's shortcuts" shortcuts
            xdo key Return
            reads "finish" words "Instalação do Vadelume concluída. O Vadelume foi instalado no" \
                "seu computador. Clique em Concluir para fechar este assistente. Jogar o Vadelume" \
                "agora Mostrar o Leia-me"
            xdo key alt+j alt+m Return # no game; the Readme
            notepad() { window=$(x_windows_titled 'README' | head -1); [ -n "$window" ]; }
            if wait_until 30 notepad; then
                readme=$window
                ok "the finish page's \"Mostrar o Leia-me\" opens the Readme: $(x_title "$readme")"
                reads "the Readme, its accents as written" words "VADELUME Jogo de adivinhação" \
                    "por oráculo, versão. Este é o Leia-me do jogo, o"
                keep_screenshot installer-readme
                check "no game started" not game_window
                xdo windowactivate --sync "$readme" key alt+F4
                check "the Readme closes" wait_until 10 not notepad
            else
                fail "the finish page's \"Mostrar o Leia-me\" opened no Readme"
            fi
        else
            fail "no question about the running game"
        fi
    else
        fail "the installer did not come to its Install button"
    fi
else
    fail "the game's window did not show"
fi
wait_until 20 not installer_window || fail "the installer did not end"

stays() { # stays WHAT: the game, its shortcuts and its entry, as installed
    local installed
    for installed in Vadelume.exe README.txt LICENSE.txt Desinstalar.exe; do
        test -f "$(programs)/$installed" || { fail "$1: C:\\Program Files\\Vadelume\\$installed is gone"; return; }
    done
    shortcuts || { fail "$1: the Start menu's shortcuts are gone"; return; }
    test -n "$(registry)" || { fail "$1: the entry among installed programs is gone"; return; }
    ok "$1: the game's files, its shortcuts and its entry stay"
}
step "Uninstalling while the game runs, silently: status 2 and nothing removed, however started"
if start_game; then
    game=$window
    timed 120 $wine 'C:\Program Files\Vadelume\Desinstalar.exe' /S >>"$log"
    status=$?
    check "Desinstalar.exe /S ends with status $status" test $status -eq 2
    stays "Desinstalar.exe /S"
    registered_uninstall 2
    stays "QuietUninstallString"

    step "Uninstalling while the game runs, by keyboard: asked to close it, cancelled"
    start_setup 'C:\Program Files\Vadelume\Desinstalar.exe'
    if wait_until 30 installer_window; then
        reads "confirm" words "Desinstalar o Vadelume. Remover o Vadelume do seu computador. O" \
            "Vadelume será removido desta pasta. Clique em Desinstalar para continuar."
        keep_screenshot uninstall-confirm
        xdo key Return
        if wait_until 30 installer_box; then
            cancel_question Desinstalação uninstall
            xdo key Return # Fechar
            check "the uninstaller ends" wait_until 20 not installer_window
            stays "cancelled"
        else
            fail "no question about the running game"
        fi
    else
        fail "the uninstaller's window did not show"
    fi

    step "Uninstalling while the game runs, by keyboard: asked to close it, then all removed"
    start_setup 'C:\Program Files\Vadelume\Desinstalar.exe'
    if wait_until 30 installer_window; then
        reads "confirm" words "Desinstalar o Vadelume. Remover o Vadelume do seu computador. O" \
            "Vadelume será removido desta pasta. Clique em Desinstalar para continuar."
        xdo key Return
        if wait_until 30 installer_box; then
            question
            close_game_then_retry
            window=$setup_window
            reads "uninstalled" words "Desinstalação concluída. O Vadelume foi removido."
            keep_screenshot uninstalled
            check "the title: \"$(title_of_setup)\"" \
                test "$(title_of_setup)" = "Desinstalação do Vadelume: Concluída"
            xdo key Return
            check "the uninstaller ends" wait_until 20 not installer_window
            check "C:\\Program Files\\Vadelume is gone" wait_until 10 test ! -e "$(programs)"
            check "the Start menu folder is gone" test ! -e "$(start_menu)/Vadelume"
            check "the entry among installed programs is gone" test -z "$(registry)"
            check "the Start menu's own folders stay" test -d "$(start_menu)"
        else
            fail "no question about the running game"
        fi
    else
        fail "the uninstaller's window did not show"
    fi
else
    fail "the game's window did not show"
fi
# Another prefix, for installs over installs and into a folder that cannot be written: a drive
# on /proc, where nobody, root included, can make a folder.
new_prefix reinstall
step "Installing silently into a folder that cannot be written"
ln -s /proc "$WINEPREFIX/dosdevices/r:"
timed 120 $wine "$installer" /S '/D=R:\Vadelume' >>"$log"
status=$?
wine_done
check "the install fails, with status $status" test $status -ne 0 -a $status -ne 124
check "no entry among installed programs" test -z "$(registry)"
check "no Start menu folder" test ! -e "$(start_menu)/Vadelume"

step "Installing page by page into that folder: told so on the folder's page"
buttons_row=no
start_setup "$installer" '/D=R:\Vadelume'
if wait_until 30 installer_window && wait_until 10 is_active; then
    for page in "Boas-vindas" "Licença" "Local da instalação"; do
        reads "unwritable: $page" words "$page" >/dev/null || break
        xdo key Return
    done
    if wait_until 30 installer_box; then
        buttons_row=box
        reads "the message, its text and its button only" only "Não foi possível gravar na" \
            "pasta R:\Vadelume. Escolha outra pasta. OK"
        buttons_row=no
        keep_screenshot installer-unwritable
        xdo key Return
        window=$setup_window
        reads "the folder's page again" words "Local da instalação. Escolha a pasta em que o" \
            "Vadelume será instalado."
        xdo key Escape # and Sim (Yes), to leave the installer
        wait_until 30 installer_box && xdo key Return
        check "the installer ends" wait_until 20 not installer_window
    else
        fail "no message about the folder"
    fi
else
    fail "the installer's window did not show"
fi
check "no entry among installed programs" test -z "$(registry)"
check "no Start menu folder" test ! -e "$(start_menu)/Vadelume"

step "Installing again, into another folder: the first copy goes"
games() { echo "$WINEPREFIX/drive_c/Jogos/Vadelume"; }
check "installed into C:\\Program Files\\Vadelume" silent_install
check "installed again with /D=C:\\Jogos\\Vadelume" silent_install '/D=C:\Jogos\Vadelume'
check "C:\\Program Files\\Vadelume is gone" wait_until 10 test ! -e "$(programs)"
check "C:\\Jogos\\Vadelume holds the game and its uninstaller" \
    test -f "$(games)/Vadelume.exe" -a -f "$(games)/Desinstalar.exe"
shortcuts_into_games() { shortcuts && grep -qa Jogos "$(start_menu)/Vadelume/Vadelume.lnk"; }
check "the shortcuts are there and lead into C:\\Jogos" shortcuts_into_games
check "the entry names C:\\Jogos\\Vadelume" test "$(registered InstallLocation)" = 'C:\Jogos\Vadelume'

step "Installing again, page by page, with another Start menu folder: the first shortcuts go"
start_menu_as=Jogos
if installer_to_install "Start menu folder Jogos"; then
    reads "installed" words "Instalação concluída. O Vadelume foi instalado."
    xdo key Return
    reads "finish" words "Instalação do Vadelume concluída. O Vadelume foi instalado no" \
        "seu computador. Clique em Concluir para fechar este assistente. Jogar o Vadelume" \
        "agora Mostrar o Leia-me"
    xdo key alt+j Return # no game
    check "the installer ends" wait_until 20 not installer_window
else
    fail "the installer did not come to its Install button"
fi
start_menu_as=""
check "the Start menu folder Vadelume is gone" test ! -e "$(start_menu)/Vadelume"
check "the Start menu folder Jogos holds both shortcuts" shortcuts Jogos
check "the game is still in C:\\Jogos\\Vadelume" test -f "$(games)/Vadelume.exe"
check "the entry remembers Jogos" test "$(registered StartMenuFolder)" = Jogos

step "One uninstall, by the command the entry registers: nothing of either install is left"
registered_uninstall 0
check "C:\\Jogos\\Vadelume is gone" wait_until 10 test ! -e "$(games)"
check "C:\\Program Files\\Vadelume is gone" test ! -e "$(programs)"
check "no Start menu folder Jogos nor Vadelume" \
    test ! -e "$(start_menu)/Jogos" -a ! -e "$(start_menu)/Vadelume"
check "the entry among installed programs is gone" test -z "$(registry)"

$wineserver -k 2>/dev/null

step "The project's tests, built for Windows, under Wine"
if timed 3600 ctest --test-dir "$build" --output-on-failure --timeout 600 >>"$log"; then
    ok "ctest: $(grep -o '[0-9]*% tests passed.*' "$log" | tail -1)"
else
    fail "ctest: $(grep -o '[0-9]*% tests passed.*' "$log" | tail -1) (see the log)"
fi

echo
echo "Tool output: $log"
summary "Every Windows check passed. Screenshots: $build/wine-*.png" || exit 1
