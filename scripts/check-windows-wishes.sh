#!/usr/bin/env bash
# The check's steps are given as code, run by eval in check: what they name is expanded when
# they run.
# shellcheck disable=SC2016,SC2034,SC2317
# Proves under Wine, by pixels, that the Windows build follows the desktop's wishes as Windows
# gives them: each is set as the Control Panel sets it (tests/windows_desktop/set_wish.c calls
# SystemParametersInfoW with SPIF_UPDATEINIFILE | SPIF_SENDCHANGE, which stores it and
# announces it to every window with WM_SETTINGCHANGE):
#
#   - with animations in windows off, the start window's cover does not change for 8 s;
#   - the change is announced to a running program's window (the tool watches with a window of
#     its own, which reads the wishes as the program does);
#   - turned on while the program runs, the cover changes (its first change comes 4 s after the
#     slideshow moves again); off again right after a change, the first cover is back within
#     1 s and stays;
#   - started with animations on, the cover changes as designed;
#   - a high-contrast theme turned on while the exercise window shows changes its colours.
#
# What Wine cannot carry is printed as a known limit ("limit" lines), with what Wine answered,
# and is no failure. Wine 8 has no high-contrast setting: SPI_SETHIGHCONTRAST fails with
# ERROR_INVALID_SPI_VALUE and SPI_GETHIGHCONTRAST always answers "off". And a running program
# keeps the parameters it has read once: the announcement reaches it, but what it reads then is
# what it read at its start; so under Wine 8 the program is shown keeping, while it runs, what
# it was told at its start, and following each wish when started with it. Everything runs in a
# Wine prefix of its own, made anew in a temporary folder, on an X server of its own with
# openbox. Takes about 40 s.
#
#   scripts/check-windows-wishes.sh [EXE]    EXE defaults to build-windows/afairesi.exe
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/wine-session.sh
. scripts/lib/wine-session.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

exe=$(realpath "${1:-build-windows/afairesi.exe}")
[[ -f $exe ]] || { echo "check-windows-wishes: no program at '$exe'" >&2; exit 1; }
scripts/setup-debian.sh wine64 wine fonts-wine xvfb openbox xdotool wmctrl x11-utils imagemagick

work=$(mktemp -d /tmp/afairesi-wine-wishes.XXXXXX)
wine_environment "$work" "$work/prefix"
wine_version=$("$wine" --version | sed 's/^wine-//')
openbox_pid='' program_pid=''
stop_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; /usr/lib/wine/wineserver -w 2>/dev/null || true; }
cleanup() {
    [[ -d $WINEPREFIX ]] && stop_wine
    local pid
    for pid in $program_pid $openbox_pid; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

failed=0
known_limit() { echo "limit $1"; }

# An X server of 1024 × 768, with openbox.
start_xvfb "$work" 1024x768x24
start_openbox

# The prefix, and the tool that sets the wishes, built with the tests.
make_wine_prefix
set_wish=build-windows-tests/tests/windows_desktop/set_wish.exe
[[ -f $set_wish ]] || { echo "no $set_wish: scripts/build-windows.sh --tests builds it" >&2; exit 1; }
# wish WHAT on|off: sets it, its report (what it did, or the call that failed and why) in
# $work/wish.txt, and what Wine's system parameters noted of it (its fixme and warn lines) in
# $work/wish-notes.txt.
wish() {
    WINEDEBUG=fixme+system,warn+system "$wine" "$set_wish" "$@" 2>"$work/wish-notes.txt" |
        tr -d '\r' >"$work/wish.txt"
}
# told WHAT VALUE: what the system now tells a program of WHAT (animation, contrast).
told() { "$wine" "$set_wish" show 2>/dev/null | tr -d '\r' | grep -qx "$1 $2"; }

start_program() {
    "$wine" "$exe" >"$work/program.log" 2>&1 &
    program_pid=$!
}
stop_program() {
    wmctrl -c Form1 2>/dev/null || true
    kill "$program_pid" 2>/dev/null || true
    stop_wine
    wait "$program_pid" 2>/dev/null || true
    program_pid=''
}

echo "== animations in windows off"
check "Wine stores it" wish animation off
check "and tells programs so" told animation 0
start_program
check "the start window shows" within 30 shown Form2
sleep 0.5 # the first paint
first_cover=$(cover)
check "the cover does not change for 8 s" for_all 8 cover_is "$first_cover"

echo "== animations in windows on, while the program runs"
# A window of the tool's own watches beside the program's: whether the announcement reaches a
# running program, and what that program reads then.
"$wine" "$set_wish" watch 6 >"$work/watch.txt" 2>/dev/null &
watcher=$!
within 10 grep -q 'at the start' "$work/watch.txt" || true
check "Wine stores it and announces it" wish animation on
wait "$watcher" || true
sed -i 's/\r$//' "$work/watch.txt"
check "the announcement (WM_SETTINGCHANGE) reaches a running program's window" \
    grep -q '^WM_SETTINGCHANGE 0x1043' "$work/watch.txt"
if grep -q '^WM_SETTINGCHANGE 0x1043: animation 1' "$work/watch.txt"; then
    check "the cover changes (within 6 s)" within 6 cover_is_not "$first_cover"

    echo "== animations in windows off, right after the cover changed"
    check "Wine stores it and announces it" wish animation off
    check "the first cover is back within 1 s" within 1 cover_is "$first_cover"
    check "and the cover does not change for 5 s" for_all 5 cover_is "$first_cover"
else
    known_limit "Wine $wine_version announces the change, but a running program reads what it"
    known_limit "read first: each process keeps the system's parameters it has read once"
    known_limit "(win32u's sysparams cache), so the program cannot be shown following a change"
    known_limit "while it runs; a program started afterwards reads the new value (below). The"
    known_limit "tool's own window, watching, read:"
    sed 's/^/limit     /' "$work/watch.txt"
    check "the program keeps what it was told at its start: the cover does not change for 5 s" \
        for_all 5 cover_is "$first_cover"
    wish animation off
fi

echo "== a high-contrast theme, while the exercise window shows"
press Form2 Command1 # «Α Ρ Χ Η»
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
sleep 0.5
exercise_before=$(import -window "$(window_of Form1)" -depth 8 rgb:- | sha256sum)
if wish contrast on; then
    check "Wine tells programs so" told contrast 1
    check "the exercise window's colours change (within 1 s)" within 1 eval \
        '[[ $(import -window "$(window_of Form1)" -depth 8 rgb:- | sha256sum) != "$exercise_before" ]]'
    wish contrast off
elif grep -q 'SPI_SETHIGHCONTRAST failed: error 1439' "$work/wish.txt"; then
    known_limit "Wine $wine_version has no high-contrast setting: $(cat "$work/wish.txt")"
    known_limit "(ERROR_INVALID_SPI_VALUE: its SystemParametersInfoW leaves SPI_SETHIGHCONTRAST"
    known_limit "unimplemented, and SPI_GETHIGHCONTRAST answers 'off' whatever is set), so the"
    known_limit "program's high contrast on Windows cannot be shown under it. Wine noted:"
    grep -h 'HIGHCONTRAST' "$work/wish-notes.txt" | tr -d '\r' | sed 's/^[0-9a-f]*:/limit     /' || true
    WINEDEBUG=warn+system "$wine" "$set_wish" show 2>&1 >/dev/null | tr -d '\r' |
        grep 'HIGHCONTRAST' | sed 's/^[0-9a-f]*:/limit     /' || true
    check "and tells programs: no high contrast" told contrast 0
else
    check "Wine stores a high-contrast theme: $(cat "$work/wish.txt")" false
fi
stop_program

echo "== animations in windows on from the start"
check "Wine stores it" wish animation on
start_program
check "the start window shows" within 30 shown Form2
sleep 0.5
first_cover=$(cover)
check "the cover changes (within 6 s)" within 6 cover_is_not "$first_cover"
stop_program

exit "$failed"
