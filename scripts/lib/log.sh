# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the scripts a player or packager runs: one short line on screen for each step, the
# tools' own output in a log whose path is printed, and its last lines shown when a step fails.

# log_begin LOG MESSAGE: prints MESSAGE, and heads the step's part of LOG with it and the time.
log_begin() {
    echo "$2"
    mkdir -p "$(dirname "$1")"
    printf '\n== %s %s\n' "$(date +%T)" "${2#"${2%%[! ]*}"}" >>"$1"
}

# logged_step LOG MESSAGE COMMAND...: prints MESSAGE, runs COMMAND with its output added to LOG.
logged_step() {
    local log=$1
    log_begin "$log" "$2"
    shift 2
    "$@" >>"$log" 2>&1 || log_failed "$log"
}

# log_failed LOG: the end of LOG and where the rest is, then stops the script.
log_failed() {
    echo "Falhou. Últimas linhas do log:" >&2
    tail -n 25 "$1" | sed 's/^/  /' >&2
    echo "Log completo: $1" >&2
    exit 1
}

# COMMAND | logged_progress LOG: adds the build's output to LOG and shows its [N/M] lines in
# short, one for each tenth done and the last one, 100 %. Ninja writes a step's line when the step
# ends, so a long last step would leave the screen still: the first time the build falls silent
# for LOG_QUIET_SECONDS (10) with a tenth or less of it left, a line says what it is doing (the
# link, or what follows it, as the site's compression).
logged_progress() {
    local log=$1 line part='' shown=-10 count=0 total=0 percent=0 told=0 status
    while :; do
        if IFS= read -r -t "${LOG_QUIET_SECONDS:-10}" line; then
            line=$part$line part=""
        else
            status=$?
            if [ $status -le 128 ]; then # the end, maybe after a line without its newline
                [ -z "$part$line" ] || printf '%s\n' "$part$line" >>"$log"
                break
            fi
            part+=$line # read keeps what came before the silence
            if [ $told = 0 ] && [ "$count" -lt "$total" ] &&
                [ $((10 * (total - count))) -le "$total" ]; then
                told=1
                echo "  [$count/$total] $percent%: faltam os últimos passos, como a montagem final" \
                    "do programa, que podem levar alguns minutos"
            fi
            continue
        fi
        printf '%s\n' "$line" >>"$log"
        [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
        count=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
        percent=$((100 * count / total))
        if [ $percent -ge $((shown + 10)) ] || [ "$count" -eq "$total" ]; then
            shown=$percent
            echo "  [$count/$total] $percent%"
        fi
    done
}

# COMMAND | logged_apt_progress LOG: adds apt-get's output to LOG and shows its download and
# its installing in short, one line for each tenth done, from apt's status lines.
logged_apt_progress() {
    local log=$1 line phase shown=0 percent last=
    while IFS= read -r line; do
        if ! [[ $line =~ ^(dl|pm)status:[^:]*:([0-9]+) ]]; then
            printf '%s\n' "$line" >>"$log"
            continue
        fi
        phase=${BASH_REMATCH[1]} percent=${BASH_REMATCH[2]}
        [ "$phase" = "$last" ] || last=$phase shown=0
        if [ "$percent" -ge $((shown + 10)) ]; then
            shown=$percent
            if [ "$phase" = dl ]; then echo "    baixando: $percent%"; else echo "    instalando: $percent%"; fi
        fi
    done
}

# logged_build LOG MESSAGE COMMAND...: as logged_step, for a build whose progress is shown.
logged_build() {
    local log=$1
    log_begin "$log" "$2"
    shift 2
    "$@" 2>&1 | logged_progress "$log" || log_failed "$log"
}
