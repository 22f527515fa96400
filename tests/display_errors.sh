#!/usr/bin/env bash
# A display that is named but cannot be used: the program says what is wrong and ends with
# status 1, never aborts, and never waits for ever: a platform with no screen (linuxfb without
# a framebuffer), or one that takes the window but cannot show it (vkkhrdisplay), and an X
# server that never answers.
#   display_errors.sh PROGRAM
set -uo pipefail
program=$1
failed=0
# shellcheck source=scripts/lib/report.sh
. "$(dirname "$0")/../scripts/lib/report.sh"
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
# An X server that takes the connection and never answers: after the ten seconds the program
# gives its first window, it names what it was stuck on. The server listens where a client
# looks first for a display, under an abstract name that no real server is using: the first
# free one from :77 on, since abstract names are shared by every root and check on the machine.
# It names its display once it listens.
listening=$(mktemp -u)
mkfifo "$listening"
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
for display in range(77, 200):
    try:
        server.bind("\0/tmp/.X11-unix/X%d" % display)
        break
    except OSError:
        continue
server.listen(8)
with open(sys.argv[1], "w") as listening:
    listening.write("%d\n" % display)
held = []
while True:
    held.append(server.accept()[0])
' "$listening" &
silent=$!
trap 'kill "$silent" 2>/dev/null; rm -rf "$runtime" "$listening"' EXIT
read -r display <"$listening"
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" DISPLAY=":$display" \
    timeout 30 "$program" 2>&1)
status=$?
if [[ $status -ne 1 ]] || ! grep -q 'stuck while it opens the window system' <<<"$output"; then
    echo "FAIL  an X server that never answers: status $status"
    indent <<<"$output"
    failed=1
else
    echo "ok    an X server that never answers: status 1, $(head -n 1 <<<"$output")"
fi
exit "$failed"
