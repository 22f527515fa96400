#!/usr/bin/env bash
# Proves that the program takes the keyboard focus without a window manager, and the close
# boxes under a real window manager (openbox on a private X server), as a
# pupil meets them: the exercise window's close box goes back to the start window and keeps
# the program running; the start window's close box ends the program with status 0.
#
#   scripts/check-window-manager.sh [PROGRAM]    PROGRAM defaults to build/app/afairesi
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh

program=$(realpath "${1:-build/app/afairesi}")
scripts/setup-debian.sh xvfb openbox xdotool wmctrl x11-utils

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

start_xvfb "$work" 1024x768x24
failed=0
check() {
    if "${@:2}"; then echo "ok    $1"; else echo "FAIL  $1"; failed=1; fi
}
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
# within SECONDS COMMAND...: polls COMMAND until it succeeds, for at most SECONDS.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
window_of() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }
# The window that has the X input focus, without a window manager to give it.
has_input_focus() { [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$(window_of "$1")" ]]; }

# Without a window manager, the program gives its window the keyboard focus itself.
"$program" >"$work/bare.log" 2>&1 &
bare_pid=$!
pids+=("$bare_pid")
check "without a window manager, the start window shows" within 20 shown Form2
check "and has the keyboard focus" within 10 has_input_focus Form2
kill "$bare_pid"
wait "$bare_pid" 2>/dev/null || true

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# The window manager is ready once it answers: it names itself early in its start-up, but
# handles windows only once its event loop runs, so it is asked to change desktops and back.
desktop_is() { xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | grep -q "= $1\$"; }
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
for desktop in 1 0; do
    for _ in $(seq 100); do
        wmctrl -s "$desktop" 2>/dev/null
        desktop_is "$desktop" && break
        sleep 0.1
    done
done

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")

hidden() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
running() { kill -0 "$program_pid" 2>/dev/null; }

check "the start window shows, framed by the window manager" within 20 shown Form2
# Where a window lies on the screen, and how big it is.
place_of() { xdotool getwindowgeometry "$(window_of "$1")" | sed -n 's/^ *\(Position\|Geometry\): *//p'; }
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$(window_of "$1")" ]]; }
start_place=$(place_of Form2)
# «Α Ρ Χ Η» lies at 112, 112 in the start window, 121 × 49 pixels.
press_start() { xdotool mousemove --window "$(window_of Form2)" 172 136 click 1; }
press_start
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
check "with the keyboard focus" within 10 is_active Form1
exercise_place=$(place_of Form1)

wmctrl -c Form1 # the close box, through the window manager
check "its close box goes back to the start window" within 10 shown Form2
check "the exercise window is hidden" within 10 hidden Form1
check "the program runs on" running
check "the start window is where it was" test "$(place_of Form2)" == "$start_place"
check "with the keyboard focus" within 10 is_active Form2

press_start
check "«Α Ρ Χ Η» opens the exercise window again" within 10 shown Form1
back_in_place() { [[ $(place_of Form1) == "$exercise_place" ]] && is_active Form1; }
check "where it was, with the keyboard focus" within 10 back_in_place
wmctrl -c Form1
check "and its close box goes back again" within 10 shown Form2

wmctrl -c Form2
ended() { ! running; }
check "the start window's close box ends the program" within 10 ended
status=0
wait "$program_pid" || status=$?
check "with status 0" test "$status" -eq 0
((failed == 0))
