# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the build of Qt for Windows: Debian's own qt6-base
# source, fetched through a private apt state in the cache, without root and without touching the
# system's apt sources, and unpacked. Needs scripts/lib/log.sh, dpkg-dev and xz-utils.
#   qt_source VERSION WORK LOG WHAT    unpacks qt6-base VERSION into WORK/src, its steps headed
#                                      "WHAT: ..." on screen and in LOG
#   qt_build, qt_cached, qt_tell_cached   build it into the cache once, and find it there (below)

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
    # Each build has a state of its own, so that two builds can run at once.
    local state=$work/apt
    local options=(-o Dir::Etc::SourceList="$state/sources.list"
        -o Dir::Etc::SourceParts="$state/sources.list.d" -o Dir::State::Lists="$state/lists"
        -o Dir::Cache="$state/cache" -o Debug::NoLocking=true -o APT::Sandbox::User="$(id -un)")
    qt_source_state "$state"
    logged_step "$log" "$what: atualizando a lista de pacotes-fonte do Debian" \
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

# qt_build QT LOG VERSION WHAT TIME FLAGS CMAKE_ARGUMENTS...: Qt VERSION from Debian's source,
# compiled with FLAGS, configured with CMAKE_ARGUMENTS and installed into the cache folder QT, its
# steps headed "WHAT: ..." on screen and in LOG; TIME, shown with the compiling, says how long
# that takes (or is empty). The half-built tree takes gigabytes: it goes also when the build is
# interrupted.
qt_build() {
    local qt=$1 log=$2 version=$3 what=$4 time=$5 flags=$6 work
    shift 6
    mkdir -p "$(dirname "$qt")"
    work=$(mktemp -d "$qt.build.XXXXXX")
    # shellcheck disable=SC2064 # the folder is known now, and must be removed even after a return
    trap "rm -rf '$work'" EXIT
    trap 'exit 130' INT TERM
    : >"$log"
    echo "Compilando o $what ($version) em $qt (só desta vez; depois ele é reaproveitado)."
    echo "Log completo: $log"
    qt_source "$version" "$work" "$log" "$what"
    rm -rf "$qt"
    logged_step "$log" "$what: configurando" \
        cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev -DCMAKE_INSTALL_PREFIX="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@" \
        -DCMAKE_C_FLAGS="$flags -ffile-prefix-map=$work/src=qtbase" \
        -DCMAKE_CXX_FLAGS="$flags -ffile-prefix-map=$work/src=qtbase"
    logged_build "$log" "$what: compilando com $(nproc) núcleos$time" \
        cmake --build "$work/build" --parallel "$(nproc)"
    logged_step "$log" "$what: instalando no cache" cmake --install "$work/build"
    echo "$version" >"$qt/vadelume-complete"
    printf '\n== %s pronto\n' "$(date +%T)" >>"$log"
    rm -rf "$work"
    trap - EXIT INT TERM
}

# qt_cached QT: whether a whole Qt is in the cache folder QT.
qt_cached() {
    [ -f "$1/vadelume-complete" ]
}

# qt_tell_cached QT WHAT: for --qt-cached, says whether it is, and exits 0 when it is.
qt_tell_cached() {
    if qt_cached "$1"; then
        echo "O $2 já está no cache: $1"
        exit 0
    fi
    echo "O $2 ainda não está no cache ($1)."
    exit 1
}
