#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages given as arguments that are not installed yet, as root or through
# sudo. Runs apt-get only when something is missing; apt's and dpkg's own lines go to a log.
set -euo pipefail
source "$(dirname "$0")/lib/log.sh"

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# advise_root REASON: how to install the packages as root instead, then stops.
advise_root() {
    echo "Faltam pacotes do Debian: ${missing[*]}" >&2
    echo "$1 Para instalá-los, entre como root (comando: su -) e rode:" >&2
    echo "    apt-get install ${missing[*]}" >&2
    echo "Depois rode este comando de novo, como usuário comum." >&2
    exit 1
}
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
        advise_root "Este usuário ($(id -un)) não é root e o sudo não está instalado."
    # Asks for the password once, if sudo needs it; sudo refuses a user not in its list here.
    if ! sudo -n true 2>/dev/null &&
        ! sudo -v -p "Senha de $(id -un) para o sudo instalar pacotes: "; then
        advise_root "O sudo não deixou o usuário $(id -un) instalar pacotes."
    fi
    as_root=(sudo)
fi

log=${XDG_CACHE_HOME:-$HOME/.cache}/vadelume/pacotes.log
mkdir -p "$(dirname "$log")"
: >"$log"
echo "Instalando pacotes do Debian: ${missing[*]} (log: $log)"
logged_step "$log" "  atualizando a lista de pacotes" \
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update
logged_step "$log" "  baixando e instalando" \
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install \
    -y --no-install-recommends "${missing[@]}"
