#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages given as arguments that are not installed yet, as root or through
# sudo, without the packages they only recommend. Runs apt-get only when something is missing;
# apt's and dpkg's own lines go to a log, and their progress is shown in short.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/lib/log.sh"

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# Named before sudo asks for a password, so that the user knows what it is asked for.
echo "Faltam pacotes do Debian: ${missing[*]}"

# advise_root REASON...: how to install the packages as root instead, then stops. `su -c` keeps
# the current folder, where `su -` would go to root's.
advise_root() {
    printf '%s\n' "$@" >&2
    echo "Para instalá-los como root, rode num terminal (o su pede a senha do root):" >&2
    echo "    su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'" >&2
    echo "Depois rode este comando de novo, como usuário comum." >&2
    exit 1
}
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    me=$(id -un)
    command -v sudo >/dev/null ||
        advise_root "Este usuário ($me) não é root e o sudo não está instalado."
    if ! sudo -n true 2>/dev/null; then
        # Without a terminal sudo cannot ask for the password, which says nothing of whether it
        # would let this user in.
        ( : </dev/tty) 2>/dev/null ||
            advise_root "O sudo pediria a senha de $me, mas não há um terminal onde digitá-la." \
                "Rode este comando num terminal, ou instale os pacotes como root."
        sudo -v -p "Senha de $me para o sudo instalar pacotes: " ||
            advise_root "O sudo não deixou o usuário $me instalar pacotes."
    fi
    as_root=(sudo)
fi

log=${XDG_CACHE_HOME:-$HOME/.cache}/vadelume/pacotes.log
mkdir -p "$(dirname "$log")"
: >"$log"
echo "Instalando os pacotes (log: $log)"
logged_step "$log" "  atualizando a lista de pacotes" \
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=900 update
log_begin "$log" "  baixando e instalando"
# apt's status lines (APT::Status-Fd) are the same in every language; sudo passes only the
# standard descriptors on, so they come through stdout.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 \
    -o APT::Status-Fd=1 install -y --no-install-recommends "${missing[@]}" 2>&1 |
    logged_apt_progress "$log" || log_failed "$log"
