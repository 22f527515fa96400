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
# What the program took is read from its log of events (the logging category afairesi.events),
# and the tallies as a pupil reads them, by copying them. With --wine, the Windows build runs under Wine, on the same kind of server under openbox.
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
        x11-xserver-utils xclip
    # shellcheck source=scripts/lib/wine-session.sh
    . scripts/lib/wine-session.sh
    wine_session_start 1024x768 # a server of its own, under openbox; sets work
    cleanup() {
        [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
        wine_session_stop
    }
    trap cleanup EXIT
    launch() { exec "$wine" "$program"; }
    # Wine's windows have the keyboard as openbox's active window.
    has_focus() { is_active "$1"; }
else
    program=$(realpath "${1:-build/app/afairesi}")
    scripts/setup-debian.sh --tests xvfb openbox xdotool wmctrl x11-utils x11-xserver-utils xclip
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
    launch() { exec "$program"; }
    has_focus() { has_input_focus "$1"; }
fi
export QT_LOGGING_RULES="afairesi.events.debug=true"

failed=0

# The program runs in place of the background shell that starts it (launch execs it), so that
# its pid is the program's own.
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
# counted EVENT TIMES WHAT: checks that the program took EVENT TIMES times. A program under Wine
# logs where only a debugger reads it: there, what the pupil sees is checked alone.
counted() {
    if $wine_mode; then
        echo "      ($3: not counted under Wine; what the pupil sees is checked)"
    else
        check "$3" test "$(taken "$1")" -eq "$2"
    fi
}
# The text of the box that has the keyboard focus, copied as a pupil would copy it. The
# clipboard is emptied first (an xclip that gives it once): an empty box copies nothing, and
# what was copied before may outlive the program that copied it.
copied() {
    printf '' | xclip -selection clipboard -loops 1 >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.2
    xclip -o -selection clipboard 2>/dev/null || true
}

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
    local key=$1 where=$2 right wrong
    start_program
    # «Α Ρ Χ Η» held: the exercise window comes, once.
    xdotool key shift+Tab
    hold "$key"
    counted Form2.Command1 1 "$where: $key held on «Α Ρ Χ Η» opens the exercise window once"
    check "and the exercise window is shown" within 5 shown Form1
    within 10 has_focus Form1 || true
    # «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ» held: one subtraction.
    tab 1
    hold "$key"
    counted Form1.Command1 1 "$where: $key held on «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ» poses one subtraction"
    # «ΕΛΕΓΧΟΣ» held with an answer: one answer counted, in one of the two tallies, which are
    # read by copying them: after «ΕΛΕΓΧΟΣ» come «ΕΠΙΣΤΡΟΦΗ», the instructions, Σ and Λ.
    xdotool type 4
    tab 2
    hold "$key"
    counted Form1.Command2 1 "$where: $key held on «ΕΛΕΓΧΟΣ» presses it once"
    check "and opens no message" hidden Βοήθεια
    tab 3
    right=$(copied)
    tab 1
    wrong=$(copied)
    check "and counts one answer (Σ «$right», Λ «$wrong»)" test "$((${right:-0} + ${wrong:-0}))" -eq 1
    # «ΕΠΙΣΤΡΟΦΗ» held: back to the start window, once.
    xdotool key --delay 60 --repeat 3 shift+Tab
    hold "$key"
    counted Form1.Command3 1 "$where: $key held on «ΕΠΙΣΤΡΟΦΗ» presses it once"
    counted Form2.Command1 1 "and «Α Ρ Χ Η» is not pressed by its repeats"
    check "$where: $key held on «ΕΠΙΣΤΡΟΦΗ» leaves the start window shown" within 5 shown Form2
    check "and the exercise window hidden" within 5 hidden Form1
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
    counted Form1.Command2 1 "$where: Return held on «ΕΛΕΓΧΟΣ» with no answer presses it once"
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
