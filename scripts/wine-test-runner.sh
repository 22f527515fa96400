#!/usr/bin/env bash
# Runs a Windows test program under Wine for ctest (its CMAKE_CROSSCOMPILING_EMULATOR):
#   wine-test-runner.sh PROGRAM.exe [ARGUMENT...]
# Wine keeps the QT_* variables of the Linux side from Windows programs, so the ones ctest sets
# (QT_QPA_PLATFORM=offscreen, QT_SCALE_FACTOR=2 ...) are set again inside Wine, by a batch file
# that starts the program. QtTest's report reaches no stdout under Wine: it is written to a file
# and printed from there. The program's status is returned.
set -uo pipefail

windows_path() { local path; path=$(realpath -m "$1"); echo "Z:${path//\//\\}"; }

program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
    echo '@echo off'
    env | grep '^QT_[A-Z_]*=' | sed 's/^\(.*\)$/set "\1"/'
    printf '"%s"' "$(windows_path "$program")"
    for argument in "$@"; do printf ' "%s"' "$argument"; done
    printf ' -o "%s",txt\n' "$(windows_path "$work/report.txt")"
    echo 'exit /b %ERRORLEVEL%'
} | sed 's/$/\r/' >"$work/run.bat"
/usr/lib/wine/wine64 cmd /c "$(windows_path "$work/run.bat")" </dev/null
status=$?
cat "$work/report.txt" 2>/dev/null
exit "$status"
