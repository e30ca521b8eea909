#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compiles the game's generated Windows resource with mingw-w64's windres, reads its version
# strings back and compares them with what the executable must carry.
#   check-windows-rc.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: check-windows-rc.sh BUILD_DIR}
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
expect 'FILEVERSION 1, 0, 0, 1'
expect 'PRODUCTVERSION 1, 0, 0, 1'
expect 'BLOCK "041604B0"'
# windres writes UTF-16 strings outside ASCII as octal escapes of their code points.
expect 'VALUE "FileDescription", L"Jogo de Advinha\347\343o por or\341culo."'
expect 'VALUE "FileVersion", "1.00.0001"'
expect 'VALUE "ProductVersion", "1.00.0001"'
expect 'VALUE "ProductName", "Vadelume"'
expect 'VALUE "InternalName", "Vadelume"'
expect 'VALUE "LegalCopyright", L"\251 2026 Os desenvolvedores do Vadelume. Licen\347a GNU GPL, vers\343o 3 ou posterior."'
expect 'VALUE "OriginalFilename", "Vadelume.exe"'
expect 'VALUE "Translation", 0x416, 1200'
expect 'LANGUAGE 22, 1'
expect '"IDI_ICON1" 14 /* RT_GROUP_ICON */'
exit $status
