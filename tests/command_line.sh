#!/usr/bin/env bash
# The command line, answered on the terminal in Greek whatever the locale: --help and
# --version without a display, with status 0; an unknown option, judged once the window system
# has taken its own options (here the offscreen one), with status 1 and a word about it.
#   command_line.sh PROGRAM
set -uo pipefail
program=$1
failed=0
# shellcheck source=scripts/lib/report.sh
. "$(dirname "$0")/../scripts/lib/report.sh"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# expect WHAT STATUS REGEX LOCALE ARGUMENT...: the program, given ARGUMENTs in LOCALE, ends
# with STATUS and says something that matches REGEX, and no warning of Qt's ("QClass: …"). It
# has no display unless platform names one.
platform=
expect() {
    local what=$1 status=$2 regex=$3 locale=$4 output got
    shift 4
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${platform:+QT_QPA_PLATFORM=$platform} \
        XDG_RUNTIME_DIR="$runtime" LANG="$locale" LC_ALL= LANGUAGE= timeout 30 "$program" "$@" 2>&1)
    got=$?
    if [[ $got -eq $status ]] && grep -qE -- "$regex" <<<"$output" &&
        ! grep -qE '^Q[A-Za-z]+: ' <<<"$output"; then
        echo "ok    $what ($locale)"
    else
        echo "FAIL  $what ($locale): status $got"
        indent <<<"$output"
        failed=1
    fi
}
for locale in C.UTF-8 el_GR.UTF-8 en_US.UTF-8; do
    expect "--help in Greek" 0 '^Χρήση: .*afairesi \[επιλογές\]' "$locale" --help
    expect "--help names its options in Greek" 0 'Εμφανίζει την έκδοση του προγράμματος' \
        "$locale" -h
    platform=offscreen
    expect "an unknown option is told in Greek" 1 'Άγνωστη επιλογή «no-such-option»' \
        "$locale" --no-such-option
    platform=
done
expect "--version" 0 '^afairesi [0-9]+\.[0-9]+\.[0-9]+$' C.UTF-8 --version
exit "$failed"
