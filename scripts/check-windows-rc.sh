#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the game's generated Windows resource with mingw-w64's windres, reads its version
# strings back and compares them with the identity the build was given (identity.env).
#   check-windows-rc.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-windows-rc.sh BUILD_DIR}
# windres's messages, read back below, in no language but its own.
export LC_ALL=C.UTF-8
unset LANGUAGE
rc="$build/app/Vadelume.rc"
out=$(mktemp -d); trap 'rm -rf "$out"' EXIT

# No mingw-w64 compiler is needed: the host's preprocessor reads the Windows headers.
pp=(--preprocessor=cpp)
for arg in -E -xc -DRC_INVOKED -D_WIN32 -D_WIN64; do pp+=(--preprocessor-arg="$arg"); done
x86_64-w64-mingw32-windres "${pp[@]}" -I/usr/share/mingw-w64/include \
    -J rc -O coff "$rc" -o "$out/Vadelume.res.o"
x86_64-w64-mingw32-windres -J coff -O rc "$out/Vadelume.res.o" -o "$out/readback.rc"

status=0
expect() {
    if grep -qF -- "$1" "$out/readback.rc"; then
        echo "ok: $1"
    else
        echo "MISSING: $1"; status=1
    fi
}
# shellcheck source=/dev/null # written by the build
source "$build/identity.env"
# windres writes a string with characters outside ASCII as L"..." in UTF-16, each such character
# as the octal escape of its code point.
rc_string() {
    local escaped
    escaped=$(perl -CSA -e 'print $ARGV[0] =~ s/([^\x00-\x7f])/sprintf("\\%o", ord $1)/ger' -- "$1")
    if [ "$escaped" = "$1" ]; then echo "\"$1\""; else echo "L\"$escaped\""; fi
}
expect "FILEVERSION ${VERSION//./, }"
expect "PRODUCTVERSION ${VERSION//./, }"
expect 'BLOCK "041604B0"'
expect "VALUE \"CompanyName\", $(rc_string "$VENDOR")"
expect "VALUE \"FileDescription\", $(rc_string "$DESCRIPTION")"
expect "VALUE \"FileVersion\", $(rc_string "$VERSION_TEXT")"
expect "VALUE \"ProductVersion\", $(rc_string "$VERSION_TEXT")"
expect "VALUE \"ProductName\", $(rc_string "$NAME")"
expect "VALUE \"InternalName\", $(rc_string "$NAME")"
expect "VALUE \"LegalCopyright\", $(rc_string "$COPYRIGHT")"
expect "VALUE \"OriginalFilename\", $(rc_string "$NAME.exe")"
expect 'VALUE "Translation", 0x416, 1200'
expect 'LANGUAGE 22, 1'
expect '"IDI_ICON1" 14 /* RT_GROUP_ICON */'
exit $status
