#!/usr/bin/env bash
# Reads both windows of the Windows build as a screen reader on Windows finds them, through UI
# Automation from another process (tests/windows_uia/uia_tree.cpp, the counterpart of
# scripts/accessible-tree.py): each window's tree, with each control's type (button, edit,
# text) and Greek name, and the focus as Tab moves it from control to control. (Wine 10's
# client reads no control's value across processes: GetCurrentPropertyValue of the value and
# GetCurrentPattern answer E_NOTIMPL; what the boxes show is read in-process, by
# scripts/check-windows-speech.sh.)
# Wine 8 (Debian 12) has no UI Automation client: CUIAutomation is not registered there
# (CoCreateInstance answers REGDB_E_CLASSNOTREG). So the program and the client run under
# Wine 10, in a minimal Debian 13 root of their own (scripts/lib/debian-root.sh) with Debian's
# Wine installed, on a private X server of this machine under openbox. Needs root; takes about
# two minutes, most of it installing Wine.
#
#   scripts/check-windows-tree.sh [PROGRAM [TOOLS]]
#       PROGRAM defaults to build-windows/afairesi.exe, TOOLS (uia_tree.exe) to
#       build-windows-tests/tests/windows_uia
# The checks are given as code, run by eval in check and within.
# shellcheck disable=SC2016,SC2317
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build-windows/afairesi.exe}")
tools=$(realpath "${2:-build-windows-tests/tests/windows_uia}")
for file in "$program" "$tools/uia_tree.exe"; do
    [[ -f $file ]] || { echo "check-windows-tree: no $file" >&2; exit 1; }
done
if ((EUID != 0)); then
    exec sudo "$0" "$program" "$tools"
fi
scripts/setup-debian.sh debootstrap xvfb openbox xdotool wmctrl x11-utils

# shellcheck source=scripts/lib/debian-root.sh
. scripts/lib/debian-root.sh
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

work=$(mktemp -d)
root=$(mktemp -d /var/tmp/afairesi-wine10.XXXXXX)
finish() {
    in_debian_root "$root" env WINEPREFIX=/root/prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
    kill "${openbox_pid:-}" 2>/dev/null || true
    stop_xvfb
    release_debian_root "$root"
    rm -rf "$work"
}
trap finish EXIT

make_debian_root 13 "$work/debootstrap.log"
unpack_debian_root 13 "$root"
echo "== Wine 10 in a minimal Debian 13"
if ! in_debian_root "$root" sh -c 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends wine64 wine fonts-wine fontconfig' \
    >"$work/apt.log" 2>&1; then
    tail -n 20 "$work/apt.log"
    exit 1
fi
mkdir -p "$root/work"
cp "$program" "$tools/uia_tree.exe" "$root/work/"

start_xvfb "$work" 1024x768x24
start_openbox
# wine WINDOWS-PROGRAM ARGUMENT...: runs it under the root's Wine, on this machine's X server
# (its abstract socket reaches into the root).
wine() {
    in_debian_root "$root" env DISPLAY="$DISPLAY" WINEPREFIX=/root/prefix WINEARCH=win64 \
        WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 "$@"
}
wine wineboot --init >/dev/null 2>&1
wine winecfg /v win10 >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1

failed=0
# has TREE TYPE NAME: the tree has a control of that type with that name.
has() { grep -q -- "^ *$2 «$3»\$" <<<"$1"; }
indented() { sed 's/^/      /' "$@"; }

wine /work/afairesi.exe >"$work/program.log" 2>&1 &
check "the start window shows, under Wine 10" within 60 shown Form2
start_tree=$(wine /work/uia_tree.exe Form2 2>&1) || true
indented <<<"$start_tree"
check "the start window is a window named «Αρχική οθόνη»" has "$start_tree" window 'Αρχική οθόνη'
check "with the text «Τίτλος»" has "$start_tree" text 'Τίτλος'
for button in 'Αρχή' 'Τέλος'; do
    check "with the button «$button»" has "$start_tree" button "$button"
done

press Form2 Command1 # «Α Ρ Χ Η»
check "«Α Ρ Χ Η» opens the exercise window" within 10 shown Form1
exercise_tree=$(wine /work/uia_tree.exe Form1 2>&1) || true
indented <<<"$exercise_tree"
check "the exercise window is a window named «Άσκηση αφαίρεσης»" \
    has "$exercise_tree" window 'Άσκηση αφαίρεσης'
for button in 'Νέα προσπάθεια' 'Έλεγχος' 'Επιστροφή'; do
    check "with the button «$button»" has "$exercise_tree" button "$button"
done
check "the answer box is an edit named «Υπόλοιπο»" has "$exercise_tree" edit 'Υπόλοιπο'
check "the sign between the numbers is a text named «μείον»" has "$exercise_tree" text 'μείον'

# The focus as Tab moves it from the answer box, read by the client while the keys are pressed.
press Form1 c # the answer box
wine /work/uia_tree.exe --focus Form1 12 >"$work/focus.txt" 2>&1 &
client=$!
sleep 4 # the client is listening
for _ in 1 2 3 4; do
    xdotool key Tab
    sleep 0.7
done
wait "$client" || true
indented "$work/focus.txt"
check "Tab takes the focus from the answer box to «Νέα προσπάθεια», «Έλεγχος», «Επιστροφή»" \
    eval '[[ $(uniq "$work/focus.txt" | head -n 3 | paste -sd ,) == "button «Νέα προσπάθεια»,button «Έλεγχος»,button «Επιστροφή»" ]]'
exit "$failed"
