#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What each way of installing the README gives downloads and takes on disk, as apt simulates it
# with this machine's package lists on a fresh minimal Debian (the packages of priority
# "required"): play.sh's packages, the built .deb with and without its Recommends, and the
# Windows build's packages after play.sh's. Installs nothing; needs no root.
#   package-sizes.sh [DEB]   (default: build-package/vadelume_*_amd64.deb, when there is one)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/archives/partial"
LC_ALL=C apt-cache dumpavail >"$work/available"
python3 scripts/lib/fresh_status.py <"$work/available" >"$work/fresh"
python3 scripts/lib/fresh_status.py "${build_packages[@]}" <"$work/available" >"$work/played"

# sizes STATUS PACKAGE...: the packages apt would add, the download and the disk it would take.
sizes() {
    local status=$1 out
    shift
    # --assume-no stops after the summary, with status 1.
    out=$(LC_ALL=C apt-get -o Dir::State::status="$status" -o Dir::Cache::archives="$work/archives" \
        -o Debug::NoLocking=1 install --assume-no "$@" 2>&1) || true
    grep -q '^After this operation' <<<"$out" || { printf '%s\n' "$out" >&2; return 1; }
    printf '%s; %s; %s\n' "$(grep -o '[0-9]* newly installed' <<<"$out")" \
        "download $(sed -n 's/^Need to get \(.*\) of archives\./\1/p' <<<"$out" | sed 's/.*\///')" \
        "$(sed -n 's/^After this operation, \(.*\) of additional disk space will be used\./disk \1/p' <<<"$out")"
}

echo "On a fresh minimal Debian, as apt simulates it:"
echo "  play.sh: $(sizes "$work/fresh" --no-install-recommends "${build_packages[@]}")"
shopt -s nullglob
built=(build-package/vadelume_*_amd64.deb)
deb=${1:-}
[ -n "$deb" ] || [ ${#built[@]} -eq 0 ] || deb=${built[-1]}
if [ -n "$deb" ]; then
    deb=$(realpath "$deb")
    echo "  $(basename "$deb"): $(sizes "$work/fresh" "$deb")"
    echo "  $(basename "$deb") --no-install-recommends: $(sizes "$work/fresh" --no-install-recommends "$deb")"
else
    echo "  (no .deb: bash scripts/package.sh makes one)"
fi
echo "  build-windows.sh after play.sh: $(sizes "$work/played" --no-install-recommends \
    "${build_packages[@]}" "${windows_packages[@]}")"
echo "  build-windows.sh on its own: $(sizes "$work/fresh" --no-install-recommends \
    "${build_packages[@]}" "${windows_packages[@]}")"
