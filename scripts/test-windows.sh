#!/usr/bin/env bash
# The checks are given as code, run by eval in check and within: what they name is expanded
# when they run, and the helpers they call are called from there.
# shellcheck disable=SC2016,SC2034,SC2317
# Builds the program for Windows (scripts/build-windows.sh) and proves it under Wine, on a
# private X server with a window manager:
#   - every QtTest program, cross-built and run by ctest through Wine, headless (offscreen)
#     as on Linux;
#   - a round in a real window, driven with xdotool and read by pixels: both windows open at the
#     design's place, a wrong and a right answer show the red and green verdicts and count in
#     their tallies, the return to the start window keeps the tallies, the close boxes and
#     Alt+F4 behave as on Linux (a second request within the double-click's time is the
#     first's), the end of the session ends the run, and Alt+F4 on the start window ends it
#     with status 0;
#   - the installer installs and uninstalls silently, and the installed program starts;
#   - a key held down presses once (scripts/check-held-keys.sh --wine);
#   - a screen reader is told the subtraction, both verdicts with their tallies and a message,
#     through UI Automation (scripts/check-windows-speech.sh), and finds each control by its
#     type and Greek name, the focus following Tab (scripts/check-windows-tree.sh, Wine 10);
#   - both windows whole, crisp and clickable at 100, 125 and 150 % on 1366 × 768 and
#     1920 × 1080 with a taskbar (scripts/check-windows-scaling.sh);
#   - the desktop's wishes as Wine carries them (scripts/check-windows-wishes.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh --tests wine64 wine fonts-wine xvfb openbox xdotool wmctrl x11-utils imagemagick \
    python3-pefile
scripts/build-windows.sh --tests
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build-windows/CMakeCache.txt)

# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh
# shellcheck source=scripts/lib/x11.sh
source scripts/lib/x11.sh
# shellcheck source=scripts/lib/report.sh
source scripts/lib/report.sh
wine_session_start 1024x768

failed=0

echo "== what Explorer's properties say of the exe"
# Its version information as "KEY = VALUE" lines, and the link time in its header.
properties=$(/usr/bin/python3 - build-windows/afairesi.exe <<'EOF'
import sys
import pefile
exe = pefile.PE(sys.argv[1], fast_load=True)
exe.parse_data_directories(
    directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
for info in getattr(exe, "FileInfo", [[]])[0]:
    for table in getattr(info, "StringTable", []):
        for key, value in table.entries.items():
            print(key.decode(), "=", value.decode())
print("link time =", exe.FILE_HEADER.TimeDateStamp)
EOF
)
indent <<<"$properties"
has_property() { grep -qxF -- "$1" <<<"$properties"; }
check "its product name is «Αφαίρεση»" has_property "ProductName = Αφαίρεση"
check "its version is $version" has_property "ProductVersion = $version"
check "its description is in Greek" eval 'grep -q "^FileDescription = Αφαίρεση από το 10" <<<"$properties"'
check "it carries no link time (the same source makes the same exe)" has_property "link time = 0"

echo "== the test programs, under Wine"
if ! ctest --test-dir build-windows-tests --output-on-failure --no-tests=error -j"$(nproc)"; then
    failed=1
fi

echo "== a round in a real window, under Wine"
# The design's place of both windows' inner area and the colours of the verdicts
# (Bgr{0x00BBGGRR}), from the layouts.
start_place=$(layout_client start/form2_layout.h)
exercise_place=$(layout_client exercise/form1_layout.h)
rgb_of() { sed -n "s/.*Bgr $1{0x00\(..\)\(..\)\(..\)}.*/\3\2\1/p" exercise/form1_layout.h | tr a-f A-F; }
green=$(rgb_of kCorrectColour)
red=$(rgb_of kWrongColour)
neutral=$(rgb_of kNeutral)

colour_is() { [[ $(pixel "$1" "$2" "$3") == "$4" ]]; }
# A box is blank when all its inner pixels have one colour.
blank() {
    [[ $(import -window "$(window_of "$1")" -crop "$2" +repage -depth 8 ppm:- |
        convert ppm:- -unique-colors txt:- | tail -n +2 | wc -l) -eq 1 ]]
}
# Under Wine a click moves the focus a moment after it: what is typed next waits for it.
click_pause=0.3

# The places of the exercise window's controls, in pixels (form1_layout.h).
verdict_corner=(116 180)           # inside d, away from its text
correct_tally=29x21+510+46         # inside Text2, within its bevel
wrong_tally=29x21+574+46           # inside Text3

wine_session_run build-windows/afairesi.exe >"$work/round.log" 2>&1 &
program=$!
running() { kill -0 "$program" 2>/dev/null; }

check "the start window opens" within 30 shown Form2
check "at the design's place: $start_place" eval '[[ $(place_of Form2) == "$start_place" ]]'
press Form2 Command1 # «Α Ρ Χ Η»
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
check "at the design's place: $exercise_place" eval '[[ $(place_of Form1) == "$exercise_place" ]]'
check "both tallies are empty" eval 'blank Form1 $correct_tally && blank Form1 $wrong_tally'

# answer TEXT: a new try at the same subtraction, checked.
answer_with() {
    press Form1 c # the click empties the answer box
    xdotool type --delay 50 "$1"
    press Form1 Command2 # «ΕΛΕΓΧΟΣ»
}
press Form1 Command1 # «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ»
answer_with 11 # never the difference of 10 and a number from 0 to 10
check "a wrong answer shows the red verdict" within 5 colour_is Form1 "${verdict_corner[@]}" "$red"
check "and counts in the wrong tally alone" eval '! blank Form1 $wrong_tally && blank Form1 $correct_tally'
wrong_once=$(box_of Form1 "$wrong_tally")
answer_with 12
check "a second wrong answer counts again" within 5 eval '[[ $(box_of Form1 $wrong_tally) != "$wrong_once" ]]'

# The right answer is one of 0 to 10: each is tried until the verdict is green.
for difference in $(seq 0 10); do
    before=$(box_of Form1 "$wrong_tally")
    answer_with "$difference"
    within 5 eval '! colour_is Form1 ${verdict_corner[@]} $neutral' || true
    colour_is Form1 "${verdict_corner[@]}" "$green" && break
done
check "a right answer shows the green verdict" colour_is Form1 "${verdict_corner[@]}" "$green"
check "and counts in the right tally alone" eval '! blank Form1 $correct_tally && [[ $(box_of Form1 $wrong_tally) == "$before" ]]'
tallies=$(box_of Form1 "$correct_tally")$(box_of Form1 "$wrong_tally")

press Form1 Command3 # «ΕΠΙΣΤΡΟΦΗ»
check "«ΕΠΙΣΤΡΟΦΗ» goes back to the start window" within 10 eval 'shown Form2 && hidden Form1'
press Form2 Command1
check "«Α Ρ Χ Η» opens the exercise window again" within 10 shown Form1
check "and the tallies are kept" within 5 eval '[[ $(box_of Form1 $correct_tally)$(box_of Form1 $wrong_tally) == "$tallies" ]]'

wmctrl -c Form1 # the close box, through the window manager
check "the exercise window's close box goes back to the start window" within 10 eval 'shown Form2 && hidden Form1'
check "and the program runs on" running
press Form2 Command1
check "and the tallies are still kept" within 5 eval 'shown Form1 && [[ $(box_of Form1 $correct_tally)$(box_of Form1 $wrong_tally) == "$tallies" ]]'
# Alt+F4 twice, 200 ms apart: the first closes the exercise window, the second reaches the
# start window within the double-click's time and is taken as the same request.
xdotool windowactivate --sync "$(window_of Form1)" key alt+F4 sleep 0.2 key alt+F4
sleep 0.5
check "Alt+F4 pressed twice quickly leaves the start window shown" \
    eval 'running && shown Form2 && hidden Form1'

sleep 1 # the double-click's time is long over
xdotool windowactivate --sync "$(window_of Form2)" key alt+F4
# ended_with_status_0 WHAT: the program has ended, or is stopped; it ended with status 0.
ended_with_status_0() {
    check "$1" within 15 eval '! running'
    running && kill "$program"
    status=0
    wait "$program" || status=$?
    check "with status 0" test "$status" -eq 0
}
ended_with_status_0 "Alt+F4 on the start window ends the program"

wine_session_run build-windows/afairesi.exe >"$work/close.log" 2>&1 &
program=$!
check "the program starts again" within 30 shown Form2
wmctrl -c Form2
ended_with_status_0 "the start window's close box ends the program"

wine_session_run build-windows/afairesi.exe >"$work/session.log" 2>&1 &
program=$!
check "the program starts once more" within 30 shown Form2
press Form2 Command1
within 10 shown Form1 || true
wine_session_run wineboot --end-session >/dev/null 2>&1 || true
ended_with_status_0 "the end of the session ends the program"

echo "== the installer, under Wine"
installed=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Afairesi
start_menu=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\afairesi'
check "installs silently" wine_session_run "build-windows/afairesi-$version-setup.exe" /S
check "the program and its licence are in the user's own programs folder" \
    test -f "$installed/afairesi.exe" -a -f "$installed/COPYING.txt" -a -f "$installed/THIRD-PARTY.txt"
check "«Αφαίρεση» is in the Start menu" test -f "$start_menu/Αφαίρεση.lnk"
check "the uninstaller is listed among the apps" \
    eval 'wine_session_run reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -q uninstall.exe'
wine_session_run "C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Afairesi\\afairesi.exe" \
    >"$work/installed.log" 2>&1 &
program=$!
check "the installed program starts" within 30 shown Form2
wmctrl -c Form2
within 15 eval '! running' || true
wait "$program" 2>/dev/null || true
check "uninstalls silently" wine_session_run "$installed/uninstall.exe" /S
# The uninstaller goes on from a copy of itself, after the one started has ended.
check "and leaves nothing behind" within 30 eval '[[ ! -e $installed && ! -e "$start_menu/Αφαίρεση.lnk" ]]'
check "nor in the apps list" eval '! wine_session_run reg query "$uninstall_key" >/dev/null 2>&1'

echo "== keys held down, under Wine"
# A Wine session of its own, on the same prefix: this one ends first.
trap - EXIT
wine_session_stop
if ! scripts/check-held-keys.sh --wine build-windows/afairesi.exe; then
    failed=1
fi

tools=build-windows-tests/tests
echo "== what a screen reader is told, under Wine"
if ! scripts/check-windows-speech.sh build-windows/afairesi.exe "$tools/windows_uia"; then
    failed=1
fi
echo "== the windows as a screen reader's client reads them, under Wine 10"
if ! scripts/check-windows-tree.sh build-windows/afairesi.exe "$tools/windows_uia"; then
    failed=1
fi
echo "== scaled to 125 % and 150 %, under Wine"
if ! scripts/check-windows-scaling.sh build-windows/afairesi.exe; then
    failed=1
fi
echo "== the desktop's wishes, under Wine"
if ! scripts/check-windows-wishes.sh build-windows/afairesi.exe; then
    failed=1
fi

exit "$failed"
