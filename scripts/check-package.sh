#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the game's .deb in build-package/ and checks the desktop files, the
# package, the hardening of the executable and the Windows resource. Any failing check fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/lib/steps.sh
bash scripts/install-deps.sh "${build_packages[@]}" "${package_packages[@]}"
bash scripts/package.sh
# The tools' messages, which the checks read, in no language but their own (readelf, which
# hardening-check runs, answers in the user's).
export LC_ALL=C.UTF-8
unset LANGUAGE
# A command that fails stops the script: the step and the command are named.
current=""
step() {
    current=$*
    printf '\n== %s\n' "$*"
}
trap 'echo "FAIL in \"$current\": $BASH_COMMAND (status $?)" >&2' ERR

build="build-package"
deb=$(ls "$build"/vadelume_*.deb)

step desktop-file-validate
limited 60 desktop-file-validate "$build"/assets/*.desktop
echo "ok"

step appstreamcli validate --no-net
limited 60 appstreamcli validate --no-net "$build"/assets/*.metainfo.xml

step dpkg-deb -f
limited 30 dpkg-deb -f "$deb"
field() { limited 30 dpkg-deb -f "$deb" "$1"; }
# What the build was given as the game's identity (its name, version, ...).
# shellcheck source=/dev/null # written by the build
source "$build/identity.env"
[ "$(field Version)" = "$VERSION" ] || { echo "wrong version: $(field Version), not $VERSION"; exit 1; }
[ "$(field Section)" = games ] || { echo "wrong section: $(field Section)"; exit 1; }
field Depends | grep 'libqt6widgets6' >/dev/null || { echo "Depends lacks Qt: $(field Depends)"; exit 1; }
files=$(limited 30 dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|')
grep -qx /usr/games/Vadelume <<<"$files" || { echo "no /usr/games/Vadelume"; exit 1; }

step lintian
# Run as root here; lintian only warns about that.
limited 600 lintian --fail-on error,warning --info "$deb"
echo "ok: no error, no warning"

unpacked=$(mktemp -d); trap 'rm -rf "$unpacked"' EXIT
limited 60 dpkg-deb -x "$deb" "$unpacked"

step "the icon the menus and the software centres show, at every size"
# The sizes the package carries (assets/CMakeLists.txt installs them), each a file at its size.
icon_sizes=(16x16 32x32 48x48 64x64 128x128 scalable)
theme=/usr/share/icons/hicolor
# icon_files NAME: the icon theme's files named NAME that the package holds.
icon_files() { grep -E "^$theme/[^/]+/apps/$1\.(png|svg)\$" <<<"$files" || true; }
check_icon() {
    local name=$1 what=$2 size found shipped
    [[ $name != */* ]] || { echo "$what is a path, not an icon's name: $name"; return 1; }
    found=$(icon_files "$name")
    [ -n "$found" ] || { echo "$what names $name, which the package does not hold"; return 1; }
    shipped=$(cut -d/ -f6 <<<"$found" | sort | tr '\n' ' ')
    [ "$shipped" = "$(printf '%s\n' "${icon_sizes[@]}" | sort | tr '\n' ' ')" ] ||
        { echo "$what: $name at $shipped, not at ${icon_sizes[*]}"; return 1; }
    for size in "${icon_sizes[@]}"; do
        if [ "$size" = scalable ]; then
            limited 10 file "$unpacked$theme/scalable/apps/$name.svg" | grep -q 'SVG Scalable Vector' ||
                { echo "$theme/scalable/apps/$name.svg is not an SVG picture"; return 1; }
        else
            limited 10 file "$unpacked$theme/$size/apps/$name.png" | grep -q ": PNG image data, ${size/x/ x }," ||
                { echo "$theme/$size/apps/$name.png is not a $size PNG"; return 1; }
        fi
    done
    echo "ok: $what, $name, is in the package at ${icon_sizes[*]}"
}
desktop=$(grep '^/usr/share/applications/.*\.desktop$' <<<"$files")
[ "$(wc -l <<<"$desktop")" -eq 1 ] || { echo "not one desktop file: $desktop"; exit 1; }
check_icon "$(sed -n 's/^Icon=//p' "$unpacked$desktop")" "the desktop file's Icon="
# AppStream takes the icon of the desktop file its component launches, unless it names its own.
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' <<<"$files")
launched=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$unpacked$metainfo")
[ "/usr/share/applications/$launched" = "$desktop" ] ||
    { echo "the AppStream data launches $launched, not the packaged $desktop"; exit 1; }
stock=$(sed -n 's|.*<icon type="stock">\(.*\)</icon>.*|\1|p' "$unpacked$metainfo")
if grep -q '<icon' "$unpacked$metainfo" && [ -z "$stock" ]; then
    echo "the AppStream data names an icon other than by its name (type stock)"; exit 1
fi
check_icon "${stock:-$(sed -n 's/^Icon=//p' "$unpacked$desktop")}" "the AppStream icon (of $launched)"

step hardening-check
# Debian 12's C start-up files carry no control-flow marking, so no program on it can pass that
# one check; the others must all pass, on the built and on the packaged (stripped) executable.
limited 60 hardening-check --nocfprotection "$build/app/Vadelume" "$unpacked/usr/games/Vadelume"
limited 10 file "$unpacked/usr/games/Vadelume" | grep ', stripped' >/dev/null || { echo "packaged binary not stripped"; exit 1; }

step "no RPATH, and no library from outside the system's library folders"
for binary in "$build/app/Vadelume" "$unpacked/usr/games/Vadelume"; do
    if limited 10 readelf -d "$binary" | grep -E 'RPATH|RUNPATH'; then
        echo "$binary carries a library search path"; exit 1
    fi
done
echo "ok: neither the built nor the packaged executable has RPATH or RUNPATH"
# Started from a scratch folder, headless: every library the loader probes or maps must come from
# /lib or /usr/lib, never from the folder the game was started in.
scratch=$(mktemp -d)
(cd "$scratch" && LD_DEBUG=libs LD_DEBUG_OUTPUT="$scratch/loader" QT_QPA_PLATFORM=offscreen \
    exec "$unpacked/usr/games/Vadelume" >"$scratch/output" 2>&1) &
game=$!
# Started once Qt's platform plugin is in, settled once nothing more is mapped for a moment.
maps_settled() {
    local before
    before=$(cat /proc/$game/maps) || return 1
    sleep 0.3
    grep -q libqoffscreen /proc/$game/maps && [ "$before" = "$(cat /proc/$game/maps)" ]
}
if ! wait_until 20 maps_settled; then
    if gone $game; then
        status=0; wait $game || status=$?
        echo "the game ended with status $status before it had loaded Qt's platform plugin"
    else
        echo "the game did not load Qt's platform plugin within 20 s"
        kill $game
    fi
    echo "its output:"; sed 's/^/  /' "$scratch/output"
    exit 1
fi
# A shared library's file name ends in .so, or .so and its version.
mapped=$(awk '$6 ~ /\.so(\.[0-9]+)*$/ {print $6}' /proc/$game/maps | sort -u)
kill $game; wait $game 2>/dev/null || true
probed=$(cat "$scratch"/loader.* | sed -n 's/.*trying file=//p' | sort -u)
outside=$(printf '%s\n%s\n' "$mapped" "$probed" | grep -v '^$' | grep -vE '^/(usr/)?lib/' || true)
rm -rf "$scratch"
[ -z "$outside" ] || { echo "libraries from outside the system's folders:"; echo "$outside"; exit 1; }
echo "ok: $(wc -l <<<"$mapped") libraries mapped and $(wc -l <<<"$probed") probed, all under /lib or /usr/lib"

step Windows resource
limited 60 bash scripts/check-windows-rc.sh "$build"

printf '\nPackage checks passed: %s\n' "$deb"
