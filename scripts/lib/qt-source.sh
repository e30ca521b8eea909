# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the builds of Qt for other systems (Windows, the browser): Debian's own qt6-base
# source, fetched through a private apt state in the cache, without root and without touching the
# system's apt sources, and unpacked. Needs scripts/lib/log.sh, dpkg-dev and xz-utils.
#   qt_source VERSION WORK LOG WHAT    unpacks qt6-base VERSION into WORK/src, its steps headed
#                                      "WHAT: ..." on screen and in LOG

# A private apt state in the build's folder: Debian's source entries beside the system's binary ones,
# their lists and apt's own cache. The system's configuration is only read, so no root is needed.
qt_source_state() {
    local state=$1 parts
    rm -rf "$state"
    mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/cache/archives/partial"
    # Each binary entry, of either format, as a source entry with the same mirror and keys.
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$state/sources.list" 2>/dev/null || true
    parts=(/etc/apt/sources.list.d/*.sources)
    [ -e "${parts[0]}" ] || return 0
    awk 'BEGIN { RS = ""; FS = "\n" }
        { binary = 0; entry = ""
          for (i = 1; i <= NF; i++) {
              line = $i
              if (line ~ /^Types:/) { binary = line ~ /[: ]deb( |$)/; line = "Types: deb-src" }
              entry = entry line "\n"
          }
          if (binary) print entry }' "${parts[@]}" >"$state/sources.list.d/debian.sources"
}

qt_source() {
    local version=$1 work=$2 log=$3 what=$4
    # Each build has a state of its own, so that the Windows and the browser builds can run at once.
    local state=$work/apt
    local options=(-o Dir::Etc::SourceList="$state/sources.list"
        -o Dir::Etc::SourceParts="$state/sources.list.d" -o Dir::State::Lists="$state/lists"
        -o Dir::Cache="$state/cache" -o Debug::NoLocking=true -o APT::Sandbox::User="$(id -un)")
    qt_source_state "$state"
    logged_step "$log" "$what: lendo as listas de fontes do Debian" \
        apt-get "${options[@]}" update
    # apt checks the files against the archive's signed index as it downloads them.
    # shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
    logged_step "$log" "$what: baixando o código-fonte (qt6-base $version)" \
        bash -c 'cd "$1" && shift && apt-get "$@" source --download-only "qt6-base=$0"' \
        "$version" "$work" "${options[@]}"
    rm -rf "$state"
    # shellcheck disable=SC2016 # expanded by the inner shell, from its arguments
    logged_step "$log" "$what: desempacotando o código-fonte" \
        bash -c 'cd "$0" && dpkg-source -x qt6-base_*.dsc src' "$work"
}
