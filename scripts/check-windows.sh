#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows build as a Windows user would meet it: the exe read from outside (its DLLs,
# protections, identity and icon, a byte-identical rebuild), then the installer and the game
# under Wine, on a private X server with a window manager and a fresh private Wine prefix, and
# last the project's tests built for Windows. Each step says what it checked; any failure fails
# the script.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/install-deps.sh "${wine_packages[@]}" || exit 1
bash scripts/build-windows.sh --with-tests || exit 1

build=build-windows
exe=$build/Vadelume.exe
version=$(sed -n 's/^ *VERSION \([0-9.]*\)$/\1/p' CMakeLists.txt | head -1)
installer=$build/Vadelume-$version-windows.exe
zip=$build/Vadelume-$version-windows.zip
python=/usr/bin/python3 # Debian's, with pefile
failures=0
step() { printf '\n== %s\n' "$*"; }
ok() { echo "  ok: $*"; }
fail() { echo "  FAIL: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what=$1; shift
    if "$@"; then ok "$what"; else fail "$what"; fi
}

step "The executable"
file "$exe"
check "a 64-bit Windows GUI program" grep -q 'PE32+ executable (GUI) x86-64' <(file "$exe")
$python - "$exe" <<'EOF' || failures=$((failures + 1))
import sys, pefile
pe = pefile.PE(sys.argv[1])
failed = False
def check(what, good):
    global failed
    print(("  ok: " if good else "  FAIL: ") + what)
    failed |= not good

# Windows' own libraries only: no compiler run time, no Qt DLL beside the exe.
system = {"advapi32", "authz", "comdlg32", "d3d11", "d3d9", "dwmapi", "dwrite", "dxgi", "gdi32",
          "imm32", "kernel32", "msvcrt", "netapi32", "ole32", "oleaut32", "shcore", "shell32",
          "shlwapi", "user32", "userenv", "uxtheme", "version", "winmm", "ws2_32", "wtsapi32"}
dlls = sorted(entry.dll.decode() for entry in pe.DIRECTORY_ENTRY_IMPORT)
print("  imports: " + ", ".join(dlls))
check("imports only Windows' own DLLs",
      all(d.lower()[:-4] in system or d.lower().startswith("api-ms-win-") for d in dlls))
check("stripped: no symbol table", pe.FILE_HEADER.PointerToSymbolTable == 0
      and not any(s.Name.startswith(b".debug") for s in pe.sections))
check("no link timestamp (reproducible)", pe.FILE_HEADER.TimeDateStamp == 0)

flags = pe.OPTIONAL_HEADER.DllCharacteristics
print("  DllCharacteristics: 0x%04x" % flags)
for bit, name in ((0x0020, "HIGH_ENTROPY_VA"), (0x0040, "DYNAMIC_BASE"), (0x0100, "NX_COMPAT")):
    check("%s (0x%04x)" % (name, bit), flags & bit)
check("the stack protector's run time is linked in",
      pe.__data__.find(b"*** stack smashing detected ***") >= 0)

fixed = pe.VS_FIXEDFILEINFO[0]
numbers = lambda ms, ls: "%d.%d.%d.%d" % (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
check("FILEVERSION " + numbers(fixed.FileVersionMS, fixed.FileVersionLS),
      numbers(fixed.FileVersionMS, fixed.FileVersionLS) == "1.0.0.1")
check("PRODUCTVERSION " + numbers(fixed.ProductVersionMS, fixed.ProductVersionLS),
      numbers(fixed.ProductVersionMS, fixed.ProductVersionLS) == "1.0.0.1")
expected = {"FileVersion": "1.00.0001", "ProductVersion": "1.00.0001",
            "FileDescription": "Jogo de Advinhação por oráculo.", "ProductName": "Vadelume",
            "InternalName": "Vadelume", "OriginalFilename": "Vadelume.exe",
            "LegalCopyright": "© 2026 Os desenvolvedores do Vadelume. "
                              "Licença GNU GPL, versão 3 ou posterior."}
tables = [table for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
          for table in info.StringTable]
check("one string table, Brazilian Portuguese in Unicode (041604B0)",
      [t.LangID for t in tables] == [b"041604B0"])
strings = {k.decode(): v.decode() for k, v in tables[0].entries.items()} if tables else {}
for key, value in expected.items():
    check('%s "%s"' % (key, strings.get(key)), strings.get(key) == value)
translations = [var.entry for info in pe.FileInfo[0] if info.Key == b"VarFileInfo"
                for var in info.Var]
check("Translation 0x0416, 1200", translations == [{b"Translation": "0x0416 0x04b0"}])
sys.exit(1 if failed else 0)
EOF

step "The icon the exe carries"
icons=$(wrestool -x --type=group_icon "$exe" | icotool -l - 2>/dev/null)
echo "$icons" | sed 's/^/  /'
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

# Wine, on a private X server with a window manager, in a fresh prefix.
display=""
for n in $(seq 180 199); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=$n; break; }
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }
prefix=$(mktemp -d)
pids=()
cleanup() {
    WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null
    kill "${pids[@]}" 2>/dev/null
    rm -rf "$again" "$prefix"
}
trap cleanup EXIT
Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
export DISPLAY=:$display WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
for _ in $(seq 50); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 & pids+=($!)
wine=/usr/lib/wine/wine64

step "A fresh Wine prefix"
$wine wineboot -i >/dev/null 2>&1
# Wine does not read fonts-wine's folder: give the prefix the fonts Windows has. Wine's default
# grey font smoothing drops thin stems from Qt's glyphs; Windows' own default is ClearType.
mkdir -p "$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
$wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
/usr/lib/wine/wineserver -w
check "Wine $($wine --version 2>/dev/null) in a prefix of its own" test -d "$prefix/drive_c/windows"

programs="$prefix/drive_c/Program Files/Vadelume"
shortcut="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Vadelume.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vadelume'
registry() { # the uninstall entry, or nothing
    local entry
    entry=$($wine reg query "$key" 2>/dev/null) || return 0
    tr -d '\r' <<<"$entry"
}

step "Silent install ($(basename "$installer") /S)"
$wine "$installer" /S >/dev/null 2>&1
/usr/lib/wine/wineserver -w
for installed in Vadelume.exe README.txt LICENSE.txt Desinstalar.exe; do
    check "C:\\Program Files\\Vadelume\\$installed" test -f "$programs/$installed"
done
check "the installed exe is the one built" cmp -s "$exe" "$programs/Vadelume.exe"
check "Start menu shortcut Vadelume.lnk" test -f "$shortcut"
check "the shortcut points at the game" grep -qa 'Vadelume.exe' "$shortcut"
entry=$(registry)
echo "$entry" | grep -E 'Display|Publisher|Uninstall' | sed 's/^ */  /'
check "listed among installed programs as Vadelume" grep -q 'DisplayName *REG_SZ *Vadelume$' <<<"$entry"
check "version $version" grep -q "DisplayVersion *REG_SZ *$version$" <<<"$entry"
check "publisher" grep -q 'Publisher *REG_SZ *Os desenvolvedores do Vadelume$' <<<"$entry"
check "its icon is the game's" grep -q 'DisplayIcon *REG_SZ *C:\\Program Files\\Vadelume\\Vadelume.exe,0$' <<<"$entry"

# The game, started as from its shortcut.
game_pid=""
window=""
start_game() {
    (cd "$programs" && exec $wine "C:\\Program Files\\Vadelume\\Vadelume.exe" >/dev/null 2>&1) &
    game_pid=$!
    window=""
    for _ in $(seq 150); do
        window=$(xdotool search --onlyvisible --name '^Vadelume$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    sleep 1 # its first frame
}
# What the window shows, as read off the screen: lower case, without spaces. The buttons' row
# is read on its own, as one line.
read_window() {
    import -window "$window" "$prefix/window.png" 2>/dev/null
    local width height
    read -r width height < <(identify -format '%w %h' "$prefix/window.png")
    convert "$prefix/window.png" -resize 400% -colorspace Gray "$prefix/large.png"
    convert "$prefix/window.png" -crop $((width / 2))x40+$((width / 2))+$((height - 42)) +repage \
        -resize 400% -colorspace Gray "$prefix/buttons.png"
    { tesseract "$prefix/large.png" - -l por; tesseract "$prefix/buttons.png" - -l por --psm 6; } \
        2>/dev/null | tr -d ' \n' | tr '[:upper:]' '[:lower:]'
}
shows() { [[ $(read_window) == *"$1"* ]]; }
game_ended() { # game_ended WHAT: the process ends by itself, with status 0
    local status
    for _ in $(seq 100); do kill -0 $game_pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $game_pid 2>/dev/null; then
        fail "$1 did not end the game"; kill $game_pid; return
    fi
    wait $game_pid; status=$?
    check "$1 ends the game with status $status" test $status -eq 0
}

step "The installed game: window, a draw, the close box"
start_game
check "a window captioned Vadelume" test -n "$window"
if [ -n "$window" ]; then
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "  window $WIDTH x $HEIGHT at $X,$Y"
    check "the window is active, with the keyboard focus" test "$(xdotool getactivewindow)" = "$window"
    check "the welcome shows" shows "antesdecomeçarojogo"
    cp "$prefix/window.png" "$build/wine-welcome.png"
    # Alt+C, then eight Alt+R within the first half second: eight marks of one dot.
    xdotool key --delay 0 alt+c
    xdotool key --delay 20 alt+r alt+r alt+r alt+r alt+r alt+r alt+r alt+r
    sleep 0.5
    answer=$(read_window)
    cp "$prefix/window.png" "$build/wine-answer.png"
    check "the answer is Figura: Povo" grep -q 'figura:povo' <<<"$answer"
    check "under the title Resposta a sua pergunta" grep -q 'respostaasuapergunta' <<<"$answer"
    check "the exit button reads Sair" grep -q 'sair' <<<"$answer"
    # Wine draws the caption itself: its close box is the last button on the right.
    xdotool mousemove --window "$window" $((WIDTH - 9)) 9 click 1
    game_ended "the close box"
fi

step "The introduction pages, then Sair"
start_game
if [ -n "$window" ]; then
    xdotool key Tab # from Começar to Avançar >
    pages=("intruçõesdojogo" "comotodooráculo" "palavrageomancia")
    for page in 1 2 3; do
        xdotool key space
        sleep 0.3
        check "page $page" shows "${pages[page - 1]}"
    done
    cp "$prefix/window.png" "$build/wine-page3.png"
    check "the button now reads Sair" shows "sair"
    xdotool key space
    game_ended "Sair"
else
    fail "the game did not open again"
fi

step "Silent uninstall (Desinstalar.exe /S)"
$wine "C:\\Program Files\\Vadelume\\Desinstalar.exe" /S >/dev/null 2>&1
/usr/lib/wine/wineserver -w
for _ in $(seq 50); do [ -e "$programs" ] || break; sleep 0.1; done
check "C:\\Program Files\\Vadelume is gone" test ! -e "$programs"
check "the shortcut is gone" test ! -e "$shortcut"
check "the entry among installed programs is gone" test -z "$(registry)"

step "The project's tests, built for Windows, under Wine"
ctest --test-dir "$build" --output-on-failure --timeout 600 || failures=$((failures + 1))

echo
if [ $failures -gt 0 ]; then
    echo "$failures Windows check(s) failed"
    exit 1
fi
echo "Every Windows check passed. Screenshots: $build/wine-*.png"
