# shellcheck shell=bash
# How the scripts and the shell tests show what a command said. Sourced.
#
#   indent                 what a check has to say, set off below its line
#   quietly LOG COMMAND... runs COMMAND with its output into LOG, and shows the log's end only
#                          when it fails (on stderr), with its status

indent() { sed 's/^/      /'; }
quietly() {
    local log=$1 status=0
    shift
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) && return 0
    tail -n 40 "$log" | indent >&2
    echo "      '$*' failed; the whole log is $log" >&2
    return "$status"
}
