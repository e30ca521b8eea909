#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages given as arguments that are not installed yet, as root or through
# sudo. Runs apt-get only when something is missing.
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "Faltam pacotes do Debian: ${missing[*]}" >&2
        echo "Este usuário não é root e o sudo não está instalado. Instale-os como root" \
            "(entre com   su -  ) com:   apt-get install ${missing[*]}" >&2
        echo "Depois rode este comando de novo, como usuário comum." >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Instalando: ${missing[*]}"
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install \
    -y -qq --no-install-recommends "${missing[@]}"
