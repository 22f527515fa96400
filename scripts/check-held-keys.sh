#!/usr/bin/env bash
# Proves, with the key events an X server delivers, that a key held down presses once: the
# program runs on a private X server (Xvfb) with the keyboard's auto-repeat on, bare and under
# a window manager (openbox), and each key is held with xdotool (keydown, a pause, keyup), as a
# pupil's finger holds it. While a key is held the server repeats it some twenty-five times a
# second, each repeat a release and a press with one time stamp.
#
# - Return, the keypad's Enter and Space held on each button of both windows press it once:
#   «ΕΛΕΓΧΟΣ» counts one answer, «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ» poses one subtraction, «ΕΠΙΣΤΡΟΦΗ» and
#   «Α Ρ Χ Η» change the window once, «Τ Ε Λ Ο Σ» ends the program with status 0.
# - Return held on «ΕΛΕΓΧΟΣ» with no answer opens the message, which stays open until Return
#   is pressed afresh.
# - Under the window manager, Alt+F4 held on the exercise window goes back to the start window
#   and the program runs on; held on the start window, it ends the program with status 0.
#
# What the program took is read from its log of events (the logging category afairesi.events).
# With --wine, the Windows build runs under Wine, on the same kind of server under openbox.
#
#   scripts/check-held-keys.sh [PROGRAM]           PROGRAM defaults to build/app/afairesi
#   scripts/check-held-keys.sh --wine [PROGRAM]    PROGRAM defaults to build-windows/afairesi.exe
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

wine_mode=false
if [[ ${1-} == --wine ]]; then
    wine_mode=true
    shift
fi
program_pid=
openbox_pid=
if $wine_mode; then
    program=$(realpath "${1:-build-windows/afairesi.exe}")
    scripts/setup-debian.sh --tests wine64 wine xvfb openbox xdotool wmctrl x11-utils \
        x11-xserver-utils
    # shellcheck source=scripts/lib/wine-session.sh
    . scripts/lib/wine-session.sh
    wine_session_start 1024x768 # a server of its own, under openbox; sets work
    cleanup() {
        [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
        wine_session_stop
    }
    trap cleanup EXIT
    # Qt on Windows logs to the debugger unless told otherwise.
    export QT_FORCE_STDERR_LOGGING=1
    launch() { "$wine" "$program"; }
    # Wine's windows have the keyboard as openbox's active window.
    has_focus() { [[ $(xdotool getactivewindow 2>/dev/null) == "$(window_of "$1")" ]]; }
else
    program=$(realpath "${1:-build/app/afairesi}")
    scripts/setup-debian.sh --tests xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils
    work=$(mktemp -d)
    cleanup() {
        [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
        [[ -z $openbox_pid ]] || kill "$openbox_pid" 2>/dev/null || true
        stop_xvfb
        rm -rf "$work"
    }
    trap cleanup EXIT
    export XDG_RUNTIME_DIR=$work DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    launch() { "$program"; }
    has_focus() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$(window_of "$1")" ]]; }
fi
export QT_LOGGING_RULES="afairesi.events.debug=true"

failed=0
check() {
    if "${@:2}"; then echo "ok    $1"; else echo "FAIL  $1"; failed=1; fi
}

start_program() {
    : >"$work/events.log"
    launch 2>"$work/events.log" &
    program_pid=$!
    within 20 shown Form2 || true
    # The window has the keyboard once it has been painted.
    within 10 has_focus Form2 || true
}
running() { [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; }
# ended_with_status_0: the program ends within 10 s, with status 0.
ended_with_status_0() {
    local status=0
    within 10 sh -c "! kill -0 $program_pid" || return 1
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0))
}
stop_program() {
    if running; then
        kill "$program_pid"
        wait "$program_pid" 2>/dev/null || true
    fi
    program_pid=
}
# taken EVENT: how often the program has taken EVENT ("Form1.Command2": a press of «ΕΛΕΓΧΟΣ»).
taken() { grep -c "^afairesi.events: $1\$" "$work/events.log" || true; }

# hold KEY: holds KEY (xdotool's name for it) down for two seconds, then lets it go, and gives
# the program a moment to take the last of it.
hold() {
    xdotool keydown "$1"
    sleep 2
    xdotool keyup "$1"
    sleep 0.3
}
# The keyboard focus is moved by Tab alone, so that no click presses anything. The start window
# opens with the focus on «Τ Ε Λ Ο Σ», and «Α Ρ Χ Η» comes before it; in the exercise window
# the answer box, «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ», «ΕΛΕΓΧΟΣ» and «ΕΠΙΣΤΡΟΦΗ» follow one another.
tab() { xdotool key --delay 60 --repeat "$1" Tab; }
# to_exercise: from the start window as it opens to the exercise window, with a subtraction
# posed and the focus in the answer box.
to_exercise() {
    xdotool key shift+Tab Return
    if within 10 shown Form1; then within 10 has_focus Form1 || true; fi
    tab 1
    xdotool key Return
    sleep 0.2
}

# One round for each key: each button of both windows held down with it.
buttons_round() {
    local key=$1 where=$2 before
    start_program
    # «Α Ρ Χ Η» held: the exercise window comes, once.
    xdotool key shift+Tab
    hold "$key"
    check "$where: $key held on «Α Ρ Χ Η» opens the exercise window once" \
        test "$(taken Form2.Command1)" -eq 1
    check "and the exercise window is shown" shown Form1
    within 10 has_focus Form1 || true
    # «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ» held: one subtraction.
    tab 1
    hold "$key"
    check "$where: $key held on «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ» poses one subtraction" \
        test "$(taken Form1.Command1)" -eq 1
    # «ΕΛΕΓΧΟΣ» held with an answer: one answer counted.
    xdotool type 4
    tab 2
    hold "$key"
    check "$where: $key held on «ΕΛΕΓΧΟΣ» counts one answer" test "$(taken Form1.Command2)" -eq 1
    check "and opens no message" hidden Βοήθεια
    # «ΕΠΙΣΤΡΟΦΗ» held: back to the start window, once.
    tab 1
    before=$(taken Form2.Command1)
    hold "$key"
    check "$where: $key held on «ΕΠΙΣΤΡΟΦΗ» goes back to the start window once" \
        test "$(taken Form1.Command3)" -eq 1 -a "$(taken Form2.Command1)" -eq "$before"
    check "and the start window is shown" shown Form2
    # «Τ Ε Λ Ο Σ» held: the end.
    within 10 has_focus Form2 || true
    tab 1
    hold "$key"
    check "$where: $key held on «Τ Ε Λ Ο Σ» ends the program with status 0" ended_with_status_0
    stop_program
}

message_round() {
    local where=$1
    start_program
    to_exercise
    tab 2 # «ΕΛΕΓΧΟΣ», with no answer
    hold Return
    check "$where: Return held on «ΕΛΕΓΧΟΣ» with no answer counts one press" \
        test "$(taken Form1.Command2)" -eq 1
    check "and the message it opened stays open" shown Βοήθεια
    xdotool key Return
    check "Return pressed afresh closes it" within 10 hidden Βοήθεια
    stop_program
}

close_key_round() {
    start_program
    to_exercise
    hold alt+F4
    check "$where: Alt+F4 held on the exercise window goes back to the start window" \
        within 5 shown Form2
    check "and the program runs on" running
    check "with the exercise window hidden" within 5 hidden Form1
    sleep 1.5 # the pupil lets go, and a while later
    within 10 has_focus Form2 || true
    hold alt+F4
    check "Alt+F4 held on the start window ends the program with status 0" ended_with_status_0
    stop_program
}

$wine_mode || start_xvfb "$work" 1024x768x24
xset r on
xset r rate 660 25 # X's own defaults, whatever the server was started with
check "the server repeats a held key" sh -c 'xset q | grep -q "auto repeat:  on"'
if $wine_mode; then
    where="under Wine and openbox"
else
    for key in Return KP_Enter space; do
        buttons_round "$key" "bare X"
    done
    message_round "bare X"
    start_openbox
    where="under openbox"
fi
for key in Return KP_Enter space; do
    buttons_round "$key" "$where"
done
message_round "$where"
close_key_round
((failed == 0))
