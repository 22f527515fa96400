#!/usr/bin/env bash
# Proves that the program takes the keyboard focus without a window manager, and the close
# boxes under a real window manager (openbox on a private X server), as a
# pupil meets them: the exercise window's close box goes back to the start window and keeps
# the program running, even when it is double-clicked or Alt+F4 is pressed twice (the second
# click or key reaches the start window, which opens in the same place); a deliberate close of
# the start window a moment later ends the program with status 0.
#
#   scripts/check-window-manager.sh [PROGRAM]    PROGRAM defaults to build/app/afairesi
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh

program=$(realpath "${1:-build/app/afairesi}")
scripts/setup-debian.sh --tests xvfb openbox xdotool wmctrl x11-utils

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

start_program() {
    "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}
start_program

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

# The close box of the exercise window lies at the right end of its title bar. The start
# window opens at the same place and is 7 pixels wider, so its close box lies 7 pixels further
# right: a point on the right 5 pixels of the first is on the second too. In openbox's theme a
# close box ends 5 pixels inside the frame's right edge and is 12 pixels wide, 4 to 15 pixels
# below the frame's top; the point is 8 pixels inside the edge, 10 pixels below the top.
close_box_point() {
    local id x y width right top
    id=$(window_of Form1)
    x=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/^ *Absolute upper-left Y: *//p')
    width=$(xwininfo -id "$id" | sed -n 's/^ *Width: *//p')
    # _NET_FRAME_EXTENTS: left, right, top, bottom
    right=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, \([0-9]*\), .*/\1/p')
    top=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = [0-9]*, [0-9]*, \([0-9]*\), .*/\1/p')
    echo "$((x + width + right - 8)) $((y - top + 10))"
}
settle() { sleep 0.5; } # time for a second close request to reach the program, if it comes
still_back() { running && shown Form2 && hidden Form1; }
# A program that ended where it should not is started again, so that each check that follows
# still tells something of its own.
start_again_if_ended() {
    running && return
    echo "      (the program ended: it is started again for the checks that follow)"
    start_program
    within 20 shown Form2
}

for gap in 150 350; do
    press_start
    check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
    check "with the keyboard focus" within 10 is_active Form1
    read -r close_x close_y < <(close_box_point)
    # Two clicks gap ms apart on the right of the exercise window's close box: the first
    # closes it, the second lands on the start window's close box.
    xdotool mousemove "$close_x" "$close_y" click --repeat 2 --delay "$gap" 1
    settle
    check "a double-click on its close box, $gap ms apart, leaves the start window shown" \
        still_back
    start_again_if_ended
done

press_start
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
check "with the keyboard focus" within 10 is_active Form1
# Alt+F4 twice, 200 ms apart: the first closes the exercise window, the second reaches the
# start window, which has the keyboard focus by then.
xdotool keydown alt+F4 keyup alt+F4 sleep 0.2 keydown alt+F4 keyup alt+F4
settle
check "Alt+F4 pressed twice quickly leaves the start window shown" still_back
start_again_if_ended

sleep 1 # a moment later, when the double-click's time is long over
# The same point, which lies on the start window's close box.
xdotool mousemove "$close_x" "$close_y" click 1
ended() { ! running; }
check "a deliberate click on the start window's close box ends the program" within 10 ended
if running; then
    kill "$program_pid"
    check "with status 0" false
else
    status=0
    wait "$program_pid" || status=$?
    check "with status 0" test "$status" -eq 0
fi
((failed == 0))
