#!/usr/bin/env bash
# A display that is named but cannot be used: the program says what is wrong and ends with
# status 1, never aborts, and never waits for ever: a platform with no screen (linuxfb without
# a framebuffer), or one that takes the window but cannot show it (vkkhrdisplay).
#   display_errors.sh PROGRAM
set -uo pipefail
program=$1
failed=0
indent() { sed 's/^/      /'; }
# A display that no X server answers is looked for in a fresh folder of sockets.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
for setting in "DISPLAY=:4711" "DISPLAY=garbage::" "WAYLAND_DISPLAY=wayland-99" \
    "QT_QPA_PLATFORM=bogus" "QT_QPA_PLATFORM=linuxfb" "QT_QPA_PLATFORM=vkkhrdisplay" ""; do
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
        ${setting:+"$setting"} timeout 30 "$program" 2>&1)
    status=$?
    if [[ $status -ne 1 ]] || ! grep -qE 'cannot open a window|no display found|no window came up' <<<"$output" ||
        grep -q 'Reinstalling' <<<"$output"; then
        echo "FAIL  ${setting:-no display at all}: status $status"
        indent <<<"$output"
        failed=1
    else
        echo "ok    ${setting:-no display at all}: status 1, $(head -n 1 <<<"$output")"
    fi
done
exit "$failed"
