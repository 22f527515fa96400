#!/usr/bin/env bash
# Proves that the program takes the keyboard focus without a window manager, also back from a
# message that has closed, and the close boxes under a real window manager (openbox on a
# private X server), as a pupil meets them: the exercise window's close box goes back to the
# start window and keeps the program running, even when it is double-clicked or Alt+F4 is
# pressed twice (the second click or key reaches the start window, which opens in the same
# place); a deliberate close of the start window a moment later ends the program with status 0.
# On 1024 × 768 both windows lie at their layouts' place; on 800 × 600, with and without the
# window manager, both lie wholly on the screen, frames included, and «Τ Ε Λ Ο Σ» ends the
# program when it is clicked. A window that another client destroys (xdotool windowclose) goes
# as its close box makes it go: the exercise window's goes back to the start window, a message
# open over it going with it, and the start window's ends the program with status 0. A screen
# that shrinks while the program runs (xrandr: 1024 × 768, 800 × 600, 640 × 480) takes the
# window on it along at once, wholly on the screen as far as it fits; a message opened on
# 640 × 480 lies wholly on the screen too; once it is large again, the window is back at its
# layout's place.
#
#   scripts/check-window-manager.sh [PROGRAM]    PROGRAM defaults to build/app/afairesi
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

program=$(realpath "${1:-build/app/afairesi}")
scripts/setup-debian.sh --tests xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils xclip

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
# What the window manager and the program said, after a check that failed.
on_failure=said
said() {
    local log
    for log in "$work/openbox.log" "$work/program.log"; do
        [[ -s $log ]] || continue
        echo "      ${log##*/}, its last lines:"
        tail -n 5 "$log" | sed 's/^/        /'
    done
}
# The buttons, each clicked at its middle, where its window's layout puts it.
press_start() { press Form2 Command1; }       # «Α Ρ Χ Η»
press_end() { press Form2 Command2; }         # «Τ Ε Λ Ο Σ»
press_new_attempt() { press Form1 Command1; } # «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»
press_check() { press Form1 Command2; }       # «ΕΛΕΓΧΟΣ»
press_return() { press Form1 Command3; }      # «ΕΠΙΣΤΡΟΦΗ»

# at_layout_place WINDOW: its client area lies at the place its layout gives it, 186, 123.
at_layout_place() {
    local x y _
    read -r x y _ < <(place_of "$1")
    [[ $x == 186 && $y == 123 ]]
}
# whole_on_screen WINDOW: the window, with the frame a window manager drew around it (its
# _NET_FRAME_EXTENTS: left, right, top, bottom), lies wholly on the screen.
whole_on_screen() {
    local x y width height left right top bottom screen_width screen_height
    read -r x y width height < <(place_of "$1")
    read -r left right top bottom < <(frame_of "$1")
    screen_width=$(xwininfo -root | sed -n 's/^ *Width: *//p')
    screen_height=$(xwininfo -root | sed -n 's/^ *Height: *//p')
    ((x - left >= 0 && y - top >= 0 && x + width + right <= screen_width &&
        y + height + bottom <= screen_height))
}
# at_screen_corner WINDOW: the window, with its frame, lies at the screen's top left corner.
at_screen_corner() {
    local x y left top _
    read -r x y _ < <(place_of "$1")
    read -r left _ top _ < <(frame_of "$1")
    ((x - left == 0 && y - top == 0))
}
# clipboard_is TEXT: the clipboard holds TEXT.
clipboard_is() { [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }

start_program() {
    "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}
running() { kill -0 "$program_pid" 2>/dev/null; }
ended() { ! running; }
# ends_with_status_0: once the program has ended, it ended with status 0.
ends_with_status_0() {
    if running; then
        kill "$program_pid"
        check "with status 0" false
    else
        local status=0
        wait "$program_pid" || status=$?
        check "with status 0" test "$status" -eq 0
    fi
}

stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}

# Another client destroys a window of the program (xdotool windowclose calls XDestroyWindow), as
# a tool that closes windows by force may: the window goes as its close box makes it go, and
# the program is never left with no window on screen.
destroyed_windows() {
    start_program
    check "$1, the start window shows" within 20 shown Form2
    if ! shown Form2; then # nothing to destroy: what the program said
        sed 's/^/      /' "$work/program.log" | tail -n 5
        stop_program
        return
    fi
    press_start
    check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
    xdotool windowclose "$(window_of Form1)"
    check "the exercise window, destroyed, goes back to the start window" within 10 shown Form2
    sleep 0.5 # time for the program to end, if it would
    check "and the program runs on" running
    if ! running || ! shown Form2; then
        stop_program
        return
    fi
    press_start
    check "«Α Ρ Χ Η» opens the exercise window again" within 10 shown Form1
    press_check # no subtraction yet: a message
    check "«ΕΛΕΓΧΟΣ» without an answer shows a message" within 10 shown Βοήθεια
    xdotool windowclose "$(window_of Form1)"
    check "the exercise window, destroyed under its message, goes back to the start window" \
        within 10 shown Form2
    check "and the message goes with it" within 10 hidden Βοήθεια
    sleep 0.5 # time for the program to end, if it would
    check "and the program runs on" running
    if ! running || ! shown Form2; then
        stop_program
        return
    fi
    sleep 1.5 # the start window's guard after coming back (Alt+F4 held, a double-click) is over
    xdotool windowclose "$(window_of Form2)"
    check "the start window, destroyed, ends the program" within 10 ended
    ends_with_status_0
}

# The screen changes size while a window is on it (xrandr, as when the screen's resolution is
# changed): the window moves at once by the least amount that shows all of it, as far as it
# fits, and goes back to its layout's place once the screen is large enough again.
screen_size() { xrandr --output screen --mode "$1" --fb "$1"; }
changing_screen() {
    start_program
    check "$1, on 1024 × 768, the start window shows" within 20 shown Form2
    check "at its layout's place" within 10 at_layout_place Form2
    screen_size 800x600
    check "the screen shrinks to 800 × 600: the start window moves wholly onto it" \
        within 10 whole_on_screen Form2
    press_start
    check "«Α Ρ Χ Η» opens the exercise window, wholly on the screen" \
        within 10 whole_on_screen Form1
    screen_size 640x480
    check "the screen shrinks to 640 × 480: the exercise window, too large for it, lies at its corner" \
        within 10 at_screen_corner Form1
    press_check # no subtraction yet: a message
    check "«ΕΛΕΓΧΟΣ» there shows a message, wholly on the screen" within 10 whole_on_screen Βοήθεια
    xdotool key Return
    check "Return closes it" within 10 hidden Βοήθεια
    screen_size 1024x768
    check "the screen grows to 1024 × 768: the exercise window is back at its layout's place" \
        within 10 at_layout_place Form1
    press_return
    check "«ΕΠΙΣΤΡΟΦΗ» goes back to the start window, at its layout's place" \
        within 10 at_layout_place Form2
    press_end
    check "«Τ Ε Λ Ο Σ» ends the program" within 10 ended
    ends_with_status_0
}

start_window_manager() {
    start_openbox "$work/openbox.log"
    pids+=("$openbox_pid")
}

# Without a window manager, the program gives its window the keyboard focus itself.
start_program
check "without a window manager, the start window shows" within 20 shown Form2
check "and has the keyboard focus" within 10 has_input_focus Form2
check "at its layout's place" at_layout_place Form2
press_start
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
check "with the keyboard focus" within 10 has_input_focus Form1
check "at its layout's place" at_layout_place Form1
# A message over the exercise window («ΕΛΕΓΧΟΣ» before any answer) takes the keyboard, and
# once it has closed, the exercise window takes it back: the digits the pupil types then
# reach the answer box even with the pointer off every window, where no window manager
# would give a window the keys. The answer box is read by copying what it holds.
press_new_attempt
press_check
check "«ΕΛΕΓΧΟΣ» without an answer shows a message" within 10 shown Βοήθεια
check "with the keyboard focus" within 10 has_input_focus Βοήθεια
xdotool mousemove 0 0 # the screen's corner, outside both windows
xdotool key Return
check "Return closes the message" within 10 hidden Βοήθεια
check "and the exercise window has the keyboard focus again" within 10 has_input_focus Form1
xdotool type 47
xdotool key ctrl+a ctrl+c
check "digits typed then reach the answer box" within 10 clipboard_is 47
stop_program
destroyed_windows "without a window manager"

start_window_manager
start_program

check "the start window shows, framed by the window manager" within 20 shown Form2
check "at its layout's place" within 10 at_layout_place Form2
start_place=$(place_of Form2)
press_start
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
check "at its layout's place" within 10 at_layout_place Form1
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
    local x y width right top _
    read -r x y width _ < <(place_of Form1)
    read -r _ right top _ < <(frame_of Form1)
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
check "a deliberate click on the start window's close box ends the program" within 10 ended
ends_with_status_0

# A screen of 800 × 600, too small for the windows at their layouts' place: each window moves
# by the least amount that shows all of it, and follows the frame once the window manager has
# drawn it.
small_screen() {
    start_program
    check "on 800 × 600 $1, the start window shows" within 20 shown Form2
    check "wholly on the screen" within 10 whole_on_screen Form2
    press_start
    check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
    check "wholly on the screen" within 10 whole_on_screen Form1
    press_return
    check "«ΕΠΙΣΤΡΟΦΗ» goes back to the start window" within 10 shown Form2
    check "wholly on the screen" within 10 whole_on_screen Form2
    press_end
    check "«Τ Ε Λ Ο Σ» is clicked and ends the program" within 10 ended
    ends_with_status_0
}
destroyed_windows "under a window manager"

kill "$openbox_pid"
stop_xvfb
start_xvfb "$work" 800x600x24
small_screen "without a window manager"
start_window_manager
small_screen "under a window manager"

kill "$openbox_pid"
stop_xvfb
# The server keeps the sizes given to it when no client is left (it never resets).
start_xvfb "$work" 1024x768x24
# Xvfb offers only the size it started with: the others are added as modes of its one output.
for size in 800x600 640x480; do
    width=${size%x*} height=${size#*x}
    xrandr --newmode "$size" 0 "$width" "$width" "$width" "$width" \
        "$height" "$height" "$height" "$height"
    xrandr --addmode screen "$size"
done
changing_screen "without a window manager"
start_window_manager
changing_screen "under a window manager"
((failed == 0))
