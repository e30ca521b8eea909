#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows build as a Windows user would meet it: the exe read from outside (its DLLs,
# protections, identity and icon, a byte-identical rebuild), then the installer and the game
# under Wine, on a private X server with a window manager, each case in a fresh private Wine
# prefix: the game started in Wine's virtual desktop and answering Enter with no click; every
# text it shows read by OCR with grey smoothing and with ClearType, at 96 and 144 DPI, and with
# a wide dialog font; the installer driven page by page by keyboard, its pages read by OCR; last
# the project's tests built for Windows. Each step says what it checked; any failure fails the
# script.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
source scripts/packages.sh
source scripts/lib/steps.sh
source scripts/lib/xsession.sh
bash scripts/install-deps.sh "${wine_packages[@]}" || exit 1
bash scripts/build-windows.sh --with-tests || exit 1

build="build-windows"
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
$python scripts/lib/pe_check.py "$exe" || failures=$((failures + 1))

step "The installer's version information"
$python scripts/lib/pe_check.py --installer "$installer" || failures=$((failures + 1))

step "The icon the exe carries"
icons=$(wrestool -x --type=group_icon "$exe" | icotool -l - 2>/dev/null)
echo "  ${icons//$'\n'/$'\n'  }"
check "one icon group with 16 x 16 and 32 x 32 in 16 colours" test "$(echo "$icons" |
    grep -c -- '--bit-depth=4 --palette-size=16')" -eq 2 -a "$(echo "$icons" | wc -l)" -eq 2
check "the 16 x 16 image" grep -q -- '--width=16 --height=16' <<<"$icons"
check "the 32 x 32 image" grep -q -- '--width=32 --height=32' <<<"$icons"

step "A second build, in another folder, is byte-identical"
again=$(mktemp -d)
trap 'rm -rf "$again"' EXIT
VADELUME_WINDOWS_BUILD=$again/build bash scripts/build-windows.sh >/dev/null 2>&1 ||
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
log=$PWD/$build/check-windows.log
: >"$log"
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

step "A Wine prefix as Wine makes it"
# Wine does not read fonts-wine's folder: give the prefix the fonts Windows has. Its font
# smoothing stays Wine's and Windows' standard, grey (FontSmoothingType 1).
base=$work/base
WINEPREFIX=$base $wine wineboot -i >>"$log" 2>&1
mkdir -p "$base/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/* "$base/drive_c/windows/Fonts/"
WINEPREFIX=$base $wineserver -w
check "Wine $($wine --version 2>/dev/null)" test -d "$base/drive_c/windows"
check "grey font smoothing (FontSmoothingType 1)" grep -q 'FontSmoothingType.*0x1$' \
    <(WINEPREFIX=$base $wine reg query 'HKCU\Control Panel\Desktop' 2>/dev/null | tr -d '\r')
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
            cleartype) $wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f ;;
            dpi=*) $wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "${setting#dpi=}" /f ;;
            font=*) # the dialog font, at 9 points (12 pixels at 96 DPI), regular, as LOGFONTW
                local file=${setting#font=} family=${setting#*,}
                cp "${file%,*}" "$WINEPREFIX/drive_c/windows/Fonts/"
                $wine reg add "$desktop\\WindowMetrics" /v MessageFont /t REG_BINARY /f \
                    /d "$($python scripts/lib/logfont.py "$family")" ;;
        esac
    done >>"$log" 2>&1
    $wineserver -w
}

programs() { echo "$WINEPREFIX/drive_c/Program Files/Vadelume"; }
start_menu() { echo "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vadelume'
registry() { # the uninstall entry, or nothing
    local entry
    entry=$($wine reg query "$key" 2>/dev/null) || return 0
    tr -d '\r' <<<"$entry"
}
silent_install() {
    $wine "$installer" /S >>"$log" 2>&1
    $wineserver -w
    test -f "$(programs)/Vadelume.exe"
}

# The window read off the screen: OCR of the whole window, four times enlarged, then of the row
# of buttons on its own (the band of their captions, in black and white: their frames and focus
# mark hide a short caption from OCR) or, where the window has no such row, of the whole read as
# one block.
window=""
buttons_row=yes
read_window() {
    import -window "$window" "$work/window.png" 2>>"$log" || return
    local width height
    read -r width height < <(identify -format '%w %h' "$work/window.png")
    convert "$work/window.png" -resize 400% -colorspace Gray "$work/large.png"
    tesseract "$work/large.png" - -l por 2>>"$log"
    if [ $buttons_row = yes ]; then
        convert "$work/window.png" -crop $((width * 46 / 100))x$((height * 7 / 100))+$((
            width * 54 / 100))+$((height * 90 / 100)) +repage -colorspace Gray -resize 400% \
            -threshold 55% "$work/large.png"
    fi
    tesseract "$work/large.png" - -l por --psm 6 2>>"$log"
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
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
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
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # shellcheck disable=SC2153 # WIDTH and HEIGHT come from xdotool, by eval
    echo "  window $WIDTH x $HEIGHT at $X,$Y"
    check "the window is active, with the keyboard focus" wait_until 10 is_active
    reads "the welcome" texts kTitleAtStart kWelcome kCaptionStart kCaptionNextPage
    keep_screenshot "$1-welcome"
    xdotool key Tab # from Começar to Avançar >
    for page in 1 2 3; do
        xdotool key space
        reads "page $page" texts kIntroPages$page
    done
    reads "the exit button after the pages" texts kCaptionExit
    keep_screenshot "$1-page3"
    xdotool key alt+c
    reads "the draw's prompt" texts kPrompt kCaptionRegister kCaptionExit
    xdotool key --delay 20 alt+r alt+r alt+r alt+r alt+r alt+r alt+r alt+r
    reads "the answer" texts kTitleAnswer kCaptionStart
    reads "the answer's text" answer
    keep_screenshot "$1-answer"
    xdotool key alt+s
    game_ended "Alt+S (Sair)"
}

new_prefix grey-96
step "Silent install ($(basename "$installer") /S)"
silent_install
for installed in Vadelume.exe README.txt LICENSE.txt Desinstalar.exe; do
    check "C:\\Program Files\\Vadelume\\$installed" test -f "$(programs)/$installed"
done
check "the installed exe is the one built" cmp -s "$exe" "$(programs)/Vadelume.exe"
text_files installed "$(programs)"
shortcuts() { # the Start menu folder Vadelume holds both shortcuts, pointing at their files
    test -f "$(start_menu)/Vadelume/Vadelume.lnk" -a -f "$(start_menu)/Vadelume/Leia-me.lnk" &&
        grep -qa 'Vadelume.exe' "$(start_menu)/Vadelume/Vadelume.lnk" &&
        grep -qa 'README.txt' "$(start_menu)/Vadelume/Leia-me.lnk"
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
    xdotool key Return
    reads "Enter started the draw" texts kPrompt kCaptionRegister
    keep_screenshot desktop-enter
    xdotool key alt+s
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
    eval "$(xdotool getwindowgeometry --shell "$window")"
    reads "the window" texts kWelcome
    # Wine draws the caption itself: its close box is the last button on the right.
    xdotool mousemove --window "$window" $((WIDTH - 9)) 9 click 1
    game_ended "the close box"
else
    fail "the game did not open again"
fi

step "Silent uninstall (Desinstalar.exe /S)"
$wine 'C:\Program Files\Vadelume\Desinstalar.exe' /S >>"$log" 2>&1
$wineserver -w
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
        eval "$(xdotool getwindowgeometry --shell "$w")"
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
# The installer up to its Install button, each page waited for: NAME.
installer_to_install() {
    local page
    $wine "$installer" >>"$log" 2>&1 &
    wait_until 30 installer_window && wait_until 10 is_active || return 1
    for page in "Boas-vindas" "Licença" "Local da instalação" "Pasta no menu Iniciar"; do
        reads "$1: $page" words "$page" >/dev/null || return 1
        xdotool key Return
    done
}
$wine "$installer" >>"$log" 2>&1 &
buttons_row=no
if wait_until 30 installer_window; then
    check "the installer is active, with the keyboard focus" wait_until 10 is_active
    reads "welcome" words "Boas-vindas à instalação do Vadelume. Este assistente vai instalar o" \
        "Vadelume no seu computador. Clique em Avançar para continuar. Cancelar"
    keep_screenshot installer-welcome
    xdotool key Return
    reads "licence, which informs and asks for nothing" words "Licença. O Vadelume é software" \
        "livre, sob a GNU GPL. Pressione Page Down para ler o restante. O Vadelume é software" \
        "livre: você pode jogá-lo, copiá-lo, estudá-lo, modificá-lo e distribuí-lo nos termos da" \
        "Licença Pública Geral GNU. Você não precisa aceitar nada para instalar e jogar o" \
        "Vadelume. Voltar Avançar Cancelar"
    check "no button to accept (\"Aceito\")" not grep -qiw aceito "$work/read.txt"
    keep_screenshot installer-licence
    xdotool key Return
    reads "folder" words "Local da instalação. Escolha a pasta em que o Vadelume será instalado." \
        "Pasta de destino Procurar Espaço necessário: disponível: Voltar Avançar"
    keep_screenshot installer-folder
    check "sizes with a decimal comma: $(grep -o -m1 'necessário: *[0-9][0-9,.]* *[KMG]B' \
        "$work/read.txt")" grep -Eq 'necessário: *[0-9]+,[0-9] *MB' "$work/read.txt"
    xdotool key Return
    reads "Start menu" words "Pasta no menu Iniciar. Escolha a pasta do menu Iniciar para os" \
        "atalhos do Vadelume. Os atalhos do Vadelume e do Leia-me serão criados nesta pasta do" \
        "menu Iniciar. Não criar os atalhos Instalar"
    keep_screenshot installer-start-menu
    xdotool key alt+n Return
    reads "installing" words "Instalação concluída. O Vadelume foi instalado. Concluído Extraindo" \
        "Vadelume.exe Desinstalador criado"
    keep_screenshot installer-installed
    check "the title: \"$(title_of_setup)\"" test "$(title_of_setup)" = "Instalação do Vadelume: Concluída"
    xdotool key Return
    reads "finish" words "Instalação do Vadelume concluída. O Vadelume foi instalado no seu" \
        "computador. Clique em Concluir para fechar este assistente. Jogar o Vadelume agora" \
        "Mostrar o Leia-me"
    keep_screenshot installer-finish
    xdotool key Return
    step "The game, started from the installer's last page"
    buttons_row=yes
    if wait_until 30 game_window; then
        check "the window is active, with the keyboard focus" wait_until 10 is_active
        xdotool key Return
        reads "Enter started the draw" texts kPrompt kCaptionRegister
        xdotool key alt+s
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
    xdotool windowactivate "$game"
    check "the game is active again" wait_until 10 is_active
    eval "$(xdotool getwindowgeometry --shell "$game")"
    xdotool mousemove --window "$game" $((WIDTH - 9)) 9 click 1
    check "the close box ends the game" wait_until 10 gone "$game_pid"
    window=$box
    xdotool windowactivate "$box"
    check "the question is active again" wait_until 10 is_active
    xdotool key Return
}

step "Installing while the game runs: the installer asks to close it, and stops if not"
if start_game; then
    game=$window
    if installer_to_install "again"; then
        buttons_row=no
        if wait_until 30 installer_box; then
            reads "the question" words "Feche o Vadelume e tente de novo."
            keep_screenshot installer-running-game
            xdotool key Escape # Cancelar
            window=$setup_window
            reads "interrupted" words "Instalação interrompida. O Vadelume não foi instalado por" \
                "inteiro. O Vadelume está aberto."
            keep_screenshot installer-interrupted
            check "the title: \"$(title_of_setup)\"" \
                test "$(title_of_setup)" = "Instalação do Vadelume: Interrompida"
            check "the installed exe is untouched" cmp -s "$exe" "$(programs)/Vadelume.exe"
            check "the game still runs" not gone "$game_pid"
            xdotool key Return # Cancelar, the only button left
            check "the installer ends" wait_until 20 not installer_window
        else
            fail "no question about the running game"
        fi
    else
        fail "the installer did not come to its Install button"
    fi
    if installer_to_install "once more"; then
        if wait_until 30 installer_box; then
            ok "asked again"
            close_game_then_retry
            window=$setup_window
            reads "installed after the retry" words "Instalação concluída. O Vadelume foi instalado."
            check "the installed exe is the one built" cmp -s "$exe" "$(programs)/Vadelume.exe"
            check "the Start menu's shortcuts" shortcuts
            xdotool key Return
            reads "finish" words "Instalação do Vadelume concluída. O Vadelume foi instalado no" \
                "seu computador. Clique em Concluir para fechar este assistente. Jogar o Vadelume" \
                "agora Mostrar o Leia-me"
            xdotool key alt+j alt+m Return # no game; the Readme
            notepad() { window=$(x_windows_titled 'README' | head -1); [ -n "$window" ]; }
            if wait_until 30 notepad; then
                readme=$window
                ok "the finish page's \"Mostrar o Leia-me\" opens the Readme: $(x_title "$readme")"
                reads "the Readme, its accents as written" words "VADELUME Jogo de adivinhação" \
                    "por oráculo, versão. Este é o Leia-me do jogo, o"
                keep_screenshot installer-readme
                check "no game started" not game_window
                xdotool windowactivate --sync "$readme" key alt+F4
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

# The uninstaller copies itself to the temporary folder, runs the copy and ends at once, unless
# told its folder by a last argument _?=FOLDER, unquoted though it holds a space: one only a
# batch file passes as it is. Run so, it ends with the uninstall, and with its status.
silent_uninstall_in_place() {
    printf '@"%s" /S _?=%s\r\n@exit /b %%ERRORLEVEL%%\r\n' \
        'C:\Program Files\Vadelume\Desinstalar.exe' 'C:\Program Files\Vadelume' \
        >"$WINEPREFIX/drive_c/uninstall.bat"
    $wine cmd /c 'C:\uninstall.bat' >>"$log" 2>&1
}
step "Uninstalling while the game runs: silently, nothing is removed"
if start_game; then
    game=$window
    silent_uninstall_in_place
    status=$?
    check "the uninstaller fails, with status $status" test $status -ne 0
    for installed in Vadelume.exe README.txt LICENSE.txt Desinstalar.exe; do
        check "C:\\Program Files\\Vadelume\\$installed stays" test -f "$(programs)/$installed"
    done
    check "the Start menu's shortcuts stay" shortcuts
    check "the entry among installed programs stays" test -n "$(registry)"

    step "Uninstalling while the game runs, by keyboard: asked to close it, then all removed"
    $wine 'C:\Program Files\Vadelume\Desinstalar.exe' >>"$log" 2>&1 &
    if wait_until 30 installer_window; then
        reads "confirm" words "Desinstalar o Vadelume. Remover o Vadelume do seu computador. O" \
            "Vadelume será removido desta pasta. Clique em Desinstalar para continuar."
        xdotool key Return
        if wait_until 30 installer_box; then
            reads "the question" words "Feche o Vadelume e tente de novo."
            close_game_then_retry
            window=$setup_window
            reads "uninstalled" words "Desinstalação concluída. O Vadelume foi removido."
            keep_screenshot uninstalled
            check "the title: \"$(title_of_setup)\"" \
                test "$(title_of_setup)" = "Desinstalação do Vadelume: Concluída"
            check "C:\\Program Files\\Vadelume is gone" wait_until 10 test ! -e "$(programs)"
            check "the Start menu folder is gone" test ! -e "$(start_menu)/Vadelume"
            check "the entry among installed programs is gone" test -z "$(registry)"
            check "the Start menu's own folders stay" test -d "$(start_menu)"
            xdotool key Return
            check "the uninstaller ends" wait_until 20 not installer_window
        else
            fail "no question about the running game"
        fi
    else
        fail "the uninstaller's window did not show"
    fi
else
    fail "the game's window did not show"
fi
$wineserver -k 2>/dev/null

step "The project's tests, built for Windows, under Wine"
if ctest --test-dir "$build" --output-on-failure --timeout 600 >>"$log" 2>&1; then
    ok "ctest: $(grep -o '[0-9]*% tests passed.*' "$log" | tail -1)"
else
    fail "ctest: $(grep -o '[0-9]*% tests passed.*' "$log" | tail -1) (see the log)"
fi

echo
echo "Tool output: $log"
summary "Every Windows check passed. Screenshots: $build/wine-*.png" || exit 1
