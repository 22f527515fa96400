#!/usr/bin/env bash
# The check's steps are given as code, run by eval in check: what they name is expanded when
# they run.
# shellcheck disable=SC2016,SC2317
# Proves the Windows build under Wine as a school PC shows it: display scaling at 100 %, 125 %
# and 150 % (Wine's dpi, 96, 120 and 144) on screens of 1366 × 768 and 1920 × 1080, each with
# a taskbar's strip at the bottom that windows do not cover (openbox keeps it free, 40 pixels
# times the scale, so the work area is smaller than the screen, and Wine reports the smaller
# work area). In each, for both windows:
#   - the window, frame included, lies wholly inside the work area, at its layout's place (the
#     design's place times the scale) where it fits there; a window too tall for the work area
#     keeps its title bar inside it, where it can be grabbed (runtime/placement.h), and, in the
#     settings Windows offers, every control above the taskbar;
#   - its client area is the layout's size times the scale, within a pixel;
#   - it is drawn crisply at that scale: its screenshot is compared with the Linux build's at
#     the same scale (QT_SCALE_FACTOR) on the same X server and window manager, by each
#     control's mean colour (the measure of bench/compare_shots.py, its boxes scaled), the
#     share of pixels that differ and the PSNR; a picture stretched from a smaller one would
#     keep the means but lose the PSNR;
#   - its buttons are where the scale puts them: «Α Ρ Χ Η» clicked there opens the exercise
#     window, and «ΕΠΙΣΤΡΟΦΗ» clicked there brings the start window back.
# Everything runs in a Wine prefix of its own, made anew in a temporary folder, on X servers of
# its own. Takes about a minute.
#
#   scripts/check-windows-scaling.sh [EXE [LINUX_PROGRAM]]
#
# EXE defaults to build-windows/afairesi.exe (scripts/build-windows.sh), LINUX_PROGRAM to
# build/app/afairesi; where that is missing, the Linux build is made in build-release as
# bench/windows.sh makes it.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/wine-session.sh
. scripts/lib/wine-session.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

exe=$(realpath "${1:-build-windows/afairesi.exe}")
[[ -f $exe ]] || { echo "check-windows-scaling: no program at '$exe'" >&2; exit 1; }
linux=${2:-build/app/afairesi}
if [[ ! -x $linux ]]; then
    cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFAIRESI_BUILD_TESTS=OFF >/dev/null
    cmake --build build-release -j"$(nproc)" --target afairesi >/dev/null
    linux=build-release/app/afairesi
fi
linux=$(realpath "$linux")
scripts/setup-debian.sh wine64 wine fonts-wine xvfb openbox xdotool wmctrl x11-utils imagemagick \
    python3

work=$(mktemp -d /tmp/afairesi-wine-scaling.XXXXXX)
wine_environment "$work" "$work/prefix"
openbox_pid='' linux_pid=''
stop_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; /usr/lib/wine/wineserver -w 2>/dev/null || true; }
stop_x() {
    local pid
    for pid in $linux_pid $openbox_pid; do kill "$pid" 2>/dev/null || true; done
    linux_pid='' openbox_pid=''
    stop_xvfb
}
cleanup() {
    [[ -d $WINEPREFIX ]] && stop_wine
    stop_x
    rm -rf "$work"
}
trap cleanup EXIT

failed=0

# openbox, keeping a strip of HEIGHT pixels at the screen's bottom free, as a taskbar does.
start_openbox_with_taskbar() {
    sed "s|<bottom>0</bottom>|<bottom>$1</bottom>|" /etc/xdg/openbox/rc.xml >"$work/rc.xml"
    start_openbox "$work/openbox.log" --config-file "$work/rc.xml"
}

# The prefix, and the tool that tells what Wine reports (tests/windows_desktop/set_wish.c).
echo "== a Wine prefix of its own, for Windows 10"
start_xvfb "$work" 1024x768x24
make_wine_prefix
stop_wine
set_wish=build-windows-tests/tests/windows_desktop/set_wish.exe
[[ -f $set_wish ]] || { echo "no $set_wish: scripts/build-windows.sh --tests builds it" >&2; exit 1; }
stop_x

# Arithmetic at the scale: times SCALE VALUE, rounded.
times() { awk -v s="$1" -v v="$2" 'BEGIN { printf "%d", v * s + 0.5 }'; }
# framed WINDOW: a window manager has drawn a frame around it.
framed() { [[ $(frame_of "$1") != "0 0 0 0" ]]; }
# The work area openbox leaves, "X Y WIDTH HEIGHT" (_NET_WORKAREA, the first desktop's).
work_area() { xprop -root _NET_WORKAREA | sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p'; }

# sized WINDOW WIDTH HEIGHT SCALE: the client area is WIDTH × HEIGHT times SCALE, within a pixel.
sized() {
    local _ width height
    read -r _ _ width height < <(place_of "$1")
    awk -v w="$width" -v h="$height" -v W="$2" -v H="$3" -v s="$4" \
        'function off(a, b) { return a > b ? a - b : b - a }
         BEGIN { exit !(off(w, W * s) <= 1 && off(h, H * s) <= 1) }'
}
# whole_in_work_area WINDOW: the window, frame included, lies wholly inside the work area.
whole_in_work_area() {
    local x y width height left right top bottom wx wy ww wh
    read -r x y width height < <(place_of "$1")
    read -r left right top bottom < <(frame_of "$1")
    read -r wx wy ww wh < <(work_area)
    ((x - left >= wx && y - top >= wy && x + width + right <= wx + ww &&
        y + height + bottom <= wy + wh))
}
# at_scaled_place WINDOW X Y SCALE: the client area lies at the layout's place times the scale,
# within a pixel.
at_scaled_place() {
    local x y _
    read -r x y _ < <(place_of "$1")
    awk -v x="$x" -v y="$y" -v X="$2" -v Y="$3" -v s="$4" \
        'function off(a, b) { return a > b ? a - b : b - a }
         BEGIN { exit !(off(x, X * s) <= 1 && off(y, Y * s) <= 1) }'
}
# title_bar_in_work_area WINDOW: the frame's top edge, with the title bar, lies inside the work
# area, and the window's whole width too.
title_bar_in_work_area() {
    local x y width left right top wx wy ww wh _
    read -r x y width _ < <(place_of "$1")
    read -r left right top _ < <(frame_of "$1")
    read -r wx wy ww wh < <(work_area)
    ((y - top >= wy && y < wy + wh && x - left >= wx && x + width + right <= wx + ww))
}
# sized_or_cut WINDOW WIDTH HEIGHT SCALE: the client area is WIDTH times SCALE wide, within a
# pixel, and HEIGHT times SCALE tall, or as tall as the work area leaves it below the title bar:
# openbox cuts a window too tall for the work area to it where it takes the window as one that
# may be resized, as it takes Wine's (no fixed size in its WM_NORMAL_HINTS). Windows itself
# never cuts a window.
sized_or_cut() {
    local _ y width height bottom wy wh
    read -r _ y width height < <(place_of "$1")
    read -r _ _ _ bottom < <(frame_of "$1")
    read -r _ wy _ wh < <(work_area)
    sized "$@" || { awk -v w="$width" -v W="$2" -v s="$4" 'BEGIN { d = w - W * s; exit !(d <= 1 && d >= -1) }' &&
        ((height == wy + wh - y - bottom)); }
}
# fits_at_layout_place WIDTH HEIGHT X Y SCALE WINDOW: a window of that client area, with the
# frame WINDOW has, would lie wholly inside the work area at the layout's place.
fits_at_layout_place() {
    local left right top bottom wx wy ww wh
    read -r left right top bottom < <(frame_of "$6")
    read -r wx wy ww wh < <(work_area)
    local x y width height
    x=$(times "$5" "$3") y=$(times "$5" "$4") width=$(times "$5" "$1") height=$(times "$5" "$2")
    ((x - left >= wx && y - top >= wy && x + width + right <= wx + ww &&
        y + height + bottom <= wy + wh))
}

# lowest_control LAYOUT: the control shown lowest in the window, "NAME BOTTOM", its bottom edge in
# pixels at 100 % (bench/compare_shots.py's reading of the layout: the shown controls).
lowest_control() {
    python3 - "$1" <<'EOF'
import sys
sys.path.insert(0, 'bench')
import compare_shots as measure

bottom, name = max((top + height, name) for name, _, top, _, height in measure.controls(sys.argv[1]))
print(name, bottom)
EOF
}

# placed WINDOW NAME LAYOUT SCALE SCHOOL: the checks of a window's place and size; SCHOOL is 1
# where the setting is one that Windows offers on the screen.
placed() {
    local window=$1 name=$2 layout=$3 scale=$4 school=$5 frame_height x y width height
    read -r x y width height < <(layout_client "$layout")
    local _ top bottom wy wh size="$width × $height times $scale"
    within 5 framed "$window" || true
    read -r _ _ top bottom < <(frame_of "$window")
    read -r _ wy _ wh < <(work_area)
    frame_height=$(($(times "$scale" "$height") + top + bottom))
    if fits_at_layout_place "$width" "$height" "$x" "$y" "$scale" "$window"; then
        check "the $name's client area is $size: $(place_of "$window")" \
            sized "$window" "$width" "$height" "$scale"
        check "at its layout's place times the scale, wholly inside the work area" \
            eval 'at_scaled_place $window $x $y $scale && whole_in_work_area $window'
    elif ((frame_height <= wh)); then
        check "the $name's client area is $size: $(place_of "$window")" \
            sized "$window" "$width" "$height" "$scale"
        check "moved wholly inside the work area (at its layout's place it would reach past it)" \
            whole_in_work_area "$window"
    else
        local client_y
        read -r _ client_y _ < <(place_of "$window")
        echo "      framed, it is $frame_height pixels tall; the work area is $wh"
        check "the $name's client area is $size, or cut to the work area: $(place_of "$window")" \
            sized_or_cut "$window" "$width" "$height" "$scale"
        check "too tall for the work area: its title bar lies inside it, the frame's top $((client_y - top - wy)) pixels below its top, and so does its width" \
            title_bar_in_work_area "$window"
        # What lies behind the taskbar: the window's empty bottom, or more.
        local lowest lowest_bottom
        read -r lowest lowest_bottom < <(lowest_control "$layout")
        lowest_bottom=$((client_y + $(times "$scale" "$lowest_bottom")))
        if ((school)); then
            check "every control lies above the taskbar: the lowest, $lowest, ends $((wy + wh - lowest_bottom)) pixels above it" \
                test "$lowest_bottom" -le $((wy + wh))
        else
            echo "      the lowest control, $lowest, ends $((lowest_bottom - wy - wh)) pixels below the work area's bottom"
        fi
    fi
}

# shot WINDOW FILE: the window's client area as a binary PPM.
shot() { import -window "$(window_of "$1")" -depth 8 "$2"; }

# compare LAYOUT A.ppm B.ppm SCALE: bench/compare_shots.py's measure, its boxes times SCALE, over
# the part both shots show; prints its figures, and fails when a control's mean colour differs by
# more than 8 levels (bench/windows.sh's target) or the PSNR is below 33 dB. Drawn at the scale,
# the Windows build's shots reach 43 dB and more, 38 dB where one shot caught the answer box's
# blinking caret and the other did not; the Linux build's start window at 100 %, stretched to
# 125 % or 150 %, keeps every control's mean within 7 levels but reaches only 27 dB.
compare() {
    python3 - "$@" <<'EOF'
import sys
sys.path.insert(0, 'bench')
import compare_shots as measure

layout, a_path, b_path, scale = sys.argv[1], sys.argv[2], sys.argv[3], float(sys.argv[4])
a, b = measure.read_ppm(a_path), measure.read_ppm(b_path)
width, height = min(a[0], b[0]), min(a[1], b[1])


def cropped(image):
    w, _, pixels = image
    return width, height, b''.join(pixels[y * w * 3:(y * w + width) * 3] for y in range(height))


a, b = cropped(a), cropped(b)
worst = ('', 0.0)
for name, left, top, w, h in measure.controls(layout):
    box = [round(v * scale) for v in (left, top, w, h)]
    if box[1] >= height:
        continue  # below what both shots show
    difference = max(abs(x - y) for x, y in zip(measure.mean(a, *box), measure.mean(b, *box)))
    if difference >= worst[1]:
        worst = (name, difference)
differing = squares = 0
for i in range(0, len(a[2]), 3):
    d = [abs(a[2][i + c] - b[2][i + c]) for c in range(3)]
    squares += sum(x * x for x in d)
    differing += max(d) > 48
pixels = width * height
mse = squares / (pixels * 3)
psnr = 99.0 if mse == 0 else 10 * measure.math.log10(255 * 255 / mse)
print(f'{width} × {height} pixels compared: worst control {worst[0]} {worst[1]:.2f} levels, '
      f'{100 * differing / pixels:.2f} % of the pixels differ by more than 48, PSNR {psnr:.1f} dB')
sys.exit(0 if worst[1] <= 8 and psnr >= 33 else 1)
EOF
}
# crisp WINDOW NAME LAYOUT SCALE: the Windows build's shot of WINDOW against the Linux build's,
# over the rows that lie on the screen in both.
crisp() {
    local figures status=0
    figures=$(compare "$3" "$work/linux-$1.ppm" "$work/windows-$1.ppm" "$4") || status=$?
    echo "      $figures"
    check "the $2 is as crisp as the Linux build's at $4" test "$status" -eq 0
}
# The rows of the window's client area that lie on the screen: a shot's rows below the screen's
# edge hold nothing that was drawn.
visible_height() {
    local _ y height screen
    read -r _ y _ height < <(place_of "$1")
    screen=$(xwininfo -root | sed -n 's/^ *Height: *//p')
    echo $((screen - y < height ? screen - y : height))
}
# shoot_window WINDOW BUILD: its shot, cut to the rows on the screen.
shoot_window() {
    sleep 0.5 # the first paint
    shot "$1" "$work/$2-$1.full.ppm"
    convert "$work/$2-$1.full.ppm" -crop "x$(visible_height "$1")+0+0" +repage -depth 8 \
        "$work/$2-$1.ppm"
}

# The Linux build at the same scale, on the same screen: its shots of both windows.
shoot_linux() {
    QT_SCALE_FACTOR=$1 "$linux" >"$work/linux.log" 2>&1 &
    linux_pid=$!
    if within 20 shown Form2; then
        shoot_window Form2 linux
        press Form2 Command1 "$1" # «Α Ρ Χ Η»
        within 10 shown Form1 && shoot_window Form1 linux
    fi
    kill "$linux_pid" 2>/dev/null || true
    wait "$linux_pid" 2>/dev/null || true
    linux_pid=''
}

# one_setting SCREEN DPI SCHOOL: every check on a screen of SCREEN, at Wine's dpi DPI; SCHOOL is
# 1 where Windows offers that scale on that screen.
one_setting() {
    local screen=$1 dpi=$2 school=$3 scale taskbar
    scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    taskbar=$(times "$scale" 40)
    echo "== $screen at $((dpi * 100 / 96)) % (dpi $dpi), a taskbar of $taskbar pixels$( ((school)) || echo ", no school's setting")"
    start_xvfb "$work" "${screen}x24"
    start_openbox_with_taskbar "$taskbar"
    local work_height=$((${screen#*x} - taskbar))
    check "openbox leaves a work area of ${screen%x*} × $work_height" \
        eval '[[ $(work_area) == "0 0 ${screen%x*} $work_height" ]]'

    # Wine reads the dpi when its server starts: it is set with no server running.
    "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        >/dev/null 2>&1
    stop_wine
    local told
    told=$("$wine" "$set_wish" show 2>/dev/null | tr -d '\r')
    check "Wine reports the dpi, $dpi" grep -qx "dpi $dpi" <<<"$told"
    check "and the work area, 0 0 ${screen%x*} $work_height" \
        grep -qx "work-area 0 0 ${screen%x*} $work_height" <<<"$told"

    "$wine" "$exe" >"$work/windows.log" 2>&1 &
    local program=$!
    check "the start window shows" within 30 shown Form2
    if shown Form2; then
        placed Form2 "start window" start/form2_layout.h "$scale" "$school"
        shoot_window Form2 windows
        press Form2 Command1 "$scale"
        check "«Α Ρ Χ Η», clicked at its place times the scale, opens the exercise window" \
            within 10 shown Form1
    fi
    if shown Form1; then
        placed Form1 "exercise window" exercise/form1_layout.h "$scale" "$school"
        shoot_window Form1 windows
        press Form1 Command3 "$scale"
        check "«ΕΠΙΣΤΡΟΦΗ», clicked at its place times the scale, brings the start window back" \
            within 10 eval 'shown Form2 && hidden Form1'
    fi
    stop_wine
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true

    rm -f "$work"/linux-*.ppm
    shoot_linux "$scale"
    local window name layout
    for window in Form2 Form1; do
        name="start window" layout=start/form2_layout.h
        [[ $window == Form1 ]] && name="exercise window" layout=exercise/form1_layout.h
        if [[ -f $work/linux-$window.ppm && -f $work/windows-$window.ppm ]]; then
            crisp "$window" "$name" "$layout" "$scale"
        else
            check "the $name is shot in both builds" false
        fi
    done
    rm -f "$work"/windows-*.ppm
    stop_x
}

# On 1366 × 768 at 125 %, a school's common setting, the start window's client area is 701
# pixels tall: framed, it is taller than the work area above a 50-pixel taskbar (the check
# prints by how much), so it keeps its title bar inside the work area and its empty bottom rows
# lie behind the taskbar, every control above it; the exercise window, 690 pixels tall, fits
# once moved up.
# Windows offers only 100 % and 125 % on a screen of 1366 × 768: 150 % there is no school's
# setting, yet a pupil's account may bring it from a larger screen. There, as wherever a window
# is too tall, the title bar lies inside the work area, where it can be grabbed, the width is
# the scaled one and the buttons, in the windows' upper half, lie where the scale puts them;
# each shot is compared over the rows on the screen. The band and the lowest controls lie
# behind the taskbar there, as they would on Windows: the check says how far, and asserts
# nothing of it. A window's height is the scaled one or, where openbox has cut the window to the
# work area (which Windows never does), the work area's.
for screen in 1366x768 1920x1080; do
    for dpi in 96 120 144; do
        school=1
        [[ $screen == 1366x768 && $dpi == 144 ]] && school=0
        one_setting "$screen" "$dpi" "$school"
    done
done
exit "$failed"
