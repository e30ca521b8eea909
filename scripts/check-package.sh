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

build="build-package"
deb=$(ls "$build"/vadelume_*.deb)

step desktop-file-validate
desktop-file-validate "$build"/assets/*.desktop
echo "ok"

step appstreamcli validate --no-net
appstreamcli validate --no-net "$build"/assets/*.metainfo.xml

step dpkg-deb -f
dpkg-deb -f "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
# What the build was given as the game's identity (its name, version, ...).
# shellcheck source=/dev/null # written by the build
source "$build/identity.env"
[ "$(field Version)" = "$VERSION" ] || { echo "wrong version: $(field Version), not $VERSION"; exit 1; }
[ "$(field Section)" = games ] || { echo "wrong section: $(field Section)"; exit 1; }
field Depends | grep 'libqt6widgets6' >/dev/null || { echo "Depends lacks Qt: $(field Depends)"; exit 1; }
dpkg-deb -c "$deb" | grep ' ./usr/games/Vadelume$' >/dev/null || { echo "no /usr/games/Vadelume"; exit 1; }

step lintian
# Run as root here; lintian only warns about that.
lintian --fail-on error,warning --info "$deb"
echo "ok: no error, no warning"

step hardening-check
# Debian 12's C start-up files carry no control-flow marking, so no program on it can pass that
# one check; the others must all pass, on the built and on the packaged (stripped) executable.
unpacked=$(mktemp -d); trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
hardening-check --nocfprotection "$build/app/Vadelume" "$unpacked/usr/games/Vadelume"
file "$unpacked/usr/games/Vadelume" | grep ', stripped' >/dev/null || { echo "packaged binary not stripped"; exit 1; }

step "no RPATH, and no library from outside the system's library folders"
for binary in "$build/app/Vadelume" "$unpacked/usr/games/Vadelume"; do
    if readelf -d "$binary" | grep -E 'RPATH|RUNPATH'; then
        echo "$binary carries a library search path"; exit 1
    fi
done
echo "ok: neither the built nor the packaged executable has RPATH or RUNPATH"
# Started from a scratch folder, headless: every library the loader probes or maps must come from
# /lib or /usr/lib, never from the folder the game was started in.
scratch=$(mktemp -d)
(cd "$scratch" && LD_DEBUG=libs LD_DEBUG_OUTPUT="$scratch/loader" QT_QPA_PLATFORM=offscreen \
    exec "$unpacked/usr/games/Vadelume") &
game=$!
# Started once Qt's platform plugin is in, settled once nothing more is mapped for a moment.
maps_settled() {
    local before
    before=$(cat /proc/$game/maps) || return 1
    sleep 0.3
    grep -q libqoffscreen /proc/$game/maps && [ "$before" = "$(cat /proc/$game/maps)" ]
}
wait_until 20 maps_settled || { echo "the game did not start"; kill $game; exit 1; }
mapped=$(awk '$6 ~ /\.so/ {print $6}' /proc/$game/maps | sort -u)
kill $game; wait $game 2>/dev/null || true
probed=$(cat "$scratch"/loader.* | sed -n 's/.*trying file=//p' | sort -u)
outside=$(printf '%s\n%s\n' "$mapped" "$probed" | grep -v '^$' | grep -vE '^/(usr/)?lib/' || true)
rm -rf "$scratch"
[ -z "$outside" ] || { echo "libraries from outside the system's folders:"; echo "$outside"; exit 1; }
echo "ok: $(wc -l <<<"$mapped") libraries mapped and $(wc -l <<<"$probed") probed, all under /lib or /usr/lib"

step Windows resource
bash scripts/check-windows-rc.sh "$build"

printf '\nPackage checks passed: %s\n' "$deb"
