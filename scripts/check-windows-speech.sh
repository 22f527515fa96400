#!/usr/bin/env bash
# Plays one round of the Windows build under Wine and checks, in order, what a screen reader on
# Windows (NVDA, Narrator) is told through UI Automation while the focus stays where it is:
#   «Α Ρ Χ Η», «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»: the subtraction («10 μείον b ίσον;»); the answer typed, Tab
#   to «ΕΛΕΓΧΟΣ», Space: «Σωστό. Σωστές απαντήσεις: 1»; a new attempt, a wrong answer, a click
#   on «ΕΛΕΓΧΟΣ»: the subtraction, then «Λάθος. Λάθος απαντήσεις: 1»; after each verdict the
#   verdict's box and the tally read what they show, for the review cursor; a new attempt checked
#   with no answer: the subtraction, then the message's text as it opens, with the focus on its
#   «Εντάξει»; and nothing else.
# Wine 8 has no UI Automation client that listens and no notifications, so the program runs in
# a Wine prefix of its own whose UIAutomationCore.dll is the tests' stand-in
# (tests/windows_uia/uia_stand_in.cpp): it says that a client listens and writes down every
# event that Qt's bridge raises. Qt's bridge starts when a window is asked for its root, as a
# screen reader asks (uia_wake). The program's windows are driven with xdotool on a private X
# server under openbox. Takes about 30 s (a minute more the first time, to make the prefix).
#
#   scripts/check-windows-speech.sh [PROGRAM [TOOLS]]
#       PROGRAM defaults to build-windows/afairesi.exe, TOOLS (the stand-in and uia_wake.exe)
#       to build-windows-tests/tests/windows_uia
# The checks are given as code, run by eval in check and within.
# shellcheck disable=SC2016,SC2317
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-windows/afairesi.exe}")
tools=$(realpath "${2:-build-windows-tests/tests/windows_uia}")
for file in "$program" "$tools/uiautomationcore.dll" "$tools/uia_wake.exe"; do
    [[ -f $file ]] || { echo "check-windows-speech: no $file" >&2; exit 1; }
done
scripts/setup-debian.sh --tests wine64 wine fonts-wine xvfb openbox xdotool wmctrl x11-utils

# shellcheck source=scripts/lib/wine-session.sh
. scripts/lib/wine-session.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh
wine_session_start 1024x768 "${XDG_CACHE_HOME:-$HOME/.cache}/afairesi/wine-win10-uia-stand-in"
cp "$tools/uiautomationcore.dll" "$WINEPREFIX/drive_c/windows/system32/uiautomationcore.dll"
record=$work/record.txt
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;uiautomationcore=n" LANG=C.UTF-8 \
    UIA_STAND_IN_RECORD="Z:${record//\//\\}"

failed=0
# Under Wine a click moves the focus a moment after it: what is typed next waits for it.
click_pause=0.3
# The controls clicked, each at its middle, where its window's layout puts it.
press_start() { press Form2 Command1; }       # «Α Ρ Χ Η»
press_new_attempt() { press Form1 Command1; } # «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»
press_check() { press Form1 Command2; }       # «ΕΛΕΓΧΟΣ»
answer_box() { press Form1 c; }               # a click empties it

# What the program has raised: the notifications' texts, and the names that the focus reached.
notifications() { sed -n 's/^notification\t//p' "$record" 2>/dev/null; }
focused() { sed -n 's/^event\tfocus-changed\t\([^\t]*\).*/\1/p' "$record" 2>/dev/null; }
# shows NAME: what the control named NAME showed when it last told that its text changed, as a
# screen reader's review cursor reads it again.
shows() { sed -n "s/^event\ttext-changed\t$1\t//p" "$record" 2>/dev/null | tail -n 1; }
said_as() { [[ $(notifications | sed -n "$1p") =~ $2 ]]; }
# expect N WHAT REGEX: the N-th notification comes, within 10 s, and matches REGEX.
expect() {
    if within 10 said_as "$1" "$3"; then
        echo "ok    said: $2"
    else
        echo "FAIL  not said: $2 (notification $1 is «$(notifications | sed -n "$1p")»)"
        failed=1
    fi
}
subtrahend() { notifications | sed -n "$1s/^10 μείον \([0-9]*\) ίσον;$/\1/p"; }

"$wine" "$program" >"$work/program.log" 2>&1 &
check "the start window shows" within 30 shown Form2
check "a screen reader's request for the window's root is answered" \
    "$wine" "$tools/uia_wake.exe" Form2
press_start
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
subtraction='^10 μείον [0-9]+ ίσον;$'

press_new_attempt
expect 1 "the subtraction" "$subtraction"
answer_box
xdotool type --delay 50 "$((10 - $(subtrahend 1)))"
# Tab by Tab, as the focus moves on, until it is on «ΕΛΕΓΧΟΣ».
focus_moves=$(focused | wc -l)
moved() { (($(focused | wc -l) > focus_moves)); }
for _ in 1 2 3 4 5 6 7 8; do
    xdotool key Tab
    within 5 moved || break
    focus_moves=$(focused | wc -l)
    [[ $(focused | tail -n 1) == Έλεγχος ]] && break
done
check "Tab goes on to «ΕΛΕΓΧΟΣ»" eval '[[ $(focused | tail -n 1) == Έλεγχος ]]'
xdotool key space
expect 2 "the right verdict with its tally" '^Σωστό\. Σωστές απαντήσεις: 1$'
check "the verdict's box reads «Σ Ω Σ Τ Ο», the tally 1" \
    eval '[[ $(shows "Αποτέλεσμα ελέγχου") == "Σ Ω Σ Τ Ο " && $(shows "Σωστές απαντήσεις") == 1 ]]'

press_new_attempt
expect 3 "the next subtraction" "$subtraction"
answer_box
xdotool type --delay 50 11 # never the difference of 10 and a number from 0 to 10
press_check
expect 4 "the wrong verdict with its tally" '^Λάθος\. Λάθος απαντήσεις: 1$'
check "the verdict's box reads «Λ Α Θ Ο Σ», the tally 1" \
    eval '[[ $(shows "Αποτέλεσμα ελέγχου") == "Λ Α Θ Ο Σ " && $(shows "Λάθος απαντήσεις") == 1 ]]'

press_new_attempt
expect 5 "the next subtraction" "$subtraction"
press_check # no answer: a message
check "«ΕΛΕΓΧΟΣ» without an answer shows a message" within 10 shown Βοήθεια
expect 6 "the message's text as it opens" '^Γράψε .*«ΕΛΕΓΧΟΣ»'
check "with the focus on its «Εντάξει»" within 5 eval '[[ $(focused | tail -n 1) == Εντάξει ]]'
xdotool key Return
check "Return closes it" within 10 hidden Βοήθεια
sleep 1
check "and nothing else was said" eval '[[ $(notifications | wc -l) -eq 6 ]]'

if ((failed)); then
    echo "What the program raised:"
    cat "$record" 2>/dev/null || true
fi
exit "$failed"
