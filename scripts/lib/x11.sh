# shellcheck shell=bash
# What the checks that drive the real program on an X server share. Sourced.
#
#   check WHAT COMMAND...       runs COMMAND and prints "ok    WHAT" or "FAIL  WHAT"; a failure
#                               sets failed=1 and, where the script names a function in
#                               on_failure, runs it (to show what the program said, say)
#   within SECONDS COMMAND...   polls COMMAND every 0.1 s until it succeeds, for at most SECONDS
#                               (a whole number or a fraction: 0.5); what it prints is dropped.
#                               Code to be expanded when it runs is polled with eval:
#                               within 10 eval '[[ $(place_of Form1) == "$place" ]]'
#   for_all SECONDS COMMAND...  COMMAND succeeds every half second for SECONDS
#
#   window_of TITLE             the X window shown with the title TITLE (the first, if several)
#   shown TITLE / hidden TITLE  whether a window with the title TITLE is shown
#   is_active TITLE             the window is the window manager's active window
#   has_input_focus TITLE       the window has the X input focus itself
#   place_of TITLE              where its client area lies on the screen, and its size:
#                               "X Y WIDTH HEIGHT"; nothing when no such window is shown
#   frame_of TITLE              the extents of the frame a window manager drew around it
#                               (_NET_FRAME_EXTENTS), "LEFT RIGHT TOP BOTTOM"; "0 0 0 0" unframed
#   click TITLE X Y             a click at X, Y inside the window's client area; then a pause of
#                               click_pause seconds (0 unless the script sets it: under Wine a
#                               click's change of focus comes a moment after it)
#   press TITLE CONTROL [SCALE] a click in the middle of the control named CONTROL (Command1,
#                               c …) in the window's layout (start/form2_layout.h for Form2,
#                               exercise/form1_layout.h for Form1), the window at SCALE (1)
#   centre_of TITLE CONTROL [SCALE]
#                               that middle, inside the window's client area: "X Y"
#   pixel TITLE X Y             the colour of a pixel of the window, as RRGGBB
#   box_of TITLE GEOMETRY       a box of the window (WxH+X+Y) as a checksum of its pixels
#   cover / cover_is SUM / cover_is_not SUM
#                               the cover shown in the start window, as such a checksum
#   layout_client LAYOUT        the design's client area in a layout header
#                               (start/form2_layout.h), in pixels at 100 %: "X Y WIDTH HEIGHT"
#
#   start_openbox [LOG [OPTION...]]
#                               starts the openbox window manager with OPTIONs, what it says
#                               appended to LOG (by default dropped), and waits until it handles
#                               windows; sets openbox_pid

on_failure=${on_failure:-}
click_pause=${click_pause:-0}

check() {
    if "${@:2}"; then
        echo "ok    $1"
    else
        echo "FAIL  $1"
        # shellcheck disable=SC2034 # the sourcing script's verdict
        failed=1
        [[ -z $on_failure ]] || "$on_failure"
    fi
}

# The time in microseconds, and SECONDS (a whole number or a fraction) in microseconds.
now_us() { echo $((10#${EPOCHREALTIME//[!0-9]/})); }
us_of() {
    local whole=${1%%.*} part=000000
    [[ $1 == *.* ]] && part=${1#*.}000000
    echo $((10#${whole:-0} * 1000000 + 10#${part:0:6}))
}
within() {
    local deadline=$(($(now_us) + $(us_of "$1")))
    shift
    until "$@" >/dev/null 2>&1; do
        (($(now_us) < deadline)) || return 1
        sleep 0.1
    done
}
for_all() {
    local deadline=$(($(now_us) + $(us_of "$1")))
    shift
    while (($(now_us) < deadline)); do
        "$@" || return 1
        sleep 0.5
    done
}

window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [[ -n $(window_of "$1") ]]; }
hidden() { ! shown "$1"; }
is_active() { [[ $(xdotool getactivewindow 2>/dev/null) == "$(window_of "$1")" ]]; }
has_input_focus() { [[ $(xdotool getwindowfocus -f 2>/dev/null) == "$(window_of "$1")" ]]; }
place_of() {
    local id
    id=$(window_of "$1")
    [[ -n $id ]] && xwininfo -id "$id" 2>/dev/null |
        awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
             /^ *Width/ { w = $NF } /^ *Height/ { h = $NF }
             END { if (h != "") printf "%d %d %d %d\n", x, y, w, h }'
}
frame_of() {
    local extents
    extents=$(xprop -id "$(window_of "$1")" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)$/\1 \2 \3 \4/p')
    echo "${extents:-0 0 0 0}"
}
click() {
    xdotool mousemove --window "$(window_of "$1")" "$2" "$3" click 1
    [[ $click_pause == 0 ]] || sleep "$click_pause"
}
# Where a control lies is read from its window's layout, whose boxes are in twips, at 15 twips
# to the pixel.
centre_of() {
    local layout
    case $1 in
        Form1) layout=exercise/form1_layout.h ;;
        Form2) layout=start/form2_layout.h ;;
        *) return 1 ;;
    esac
    grep -o "\.name = \"$2\", *\.box = {[0-9, ]*}" "$layout" | sed 's/.*{/{/' |
        awk -F'[{}, ]+' -v s="${3:-1}" '
            { printf "%d %d\n", ($2 + $4 / 2) / 15 * s, ($3 + $5 / 2) / 15 * s; found = 1 }
            END { exit !found }'
}
press() {
    local at
    if ! at=$(centre_of "$@"); then
        echo "press: the layout of $1 has no control $2" >&2
        return 1
    fi
    # shellcheck disable=SC2086 # x and y
    click "$1" $at
}
pixel() {
    import -window "$(window_of "$1")" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | head -n 1
}
box_of() { import -window "$(window_of "$1")" -crop "$2" +repage -depth 8 rgb:- | sha256sum; }
# The cover's display lies at 232, 176, 225 × 281 pixels; the box is the inside of its border.
cover() { box_of Form2 209x265+240+184; }
cover_is() { [[ $(cover) == "$1" ]]; }
cover_is_not() { [[ $(cover) != "$1" ]]; }
# The layouts give the client rectangle in twips, at 15 twips to the pixel.
layout_client() {
    grep -o '\.client = {[0-9, ]*}' "$1" | sed 's/.*{/{/' |
        awk -F'[{}, ]+' '{ printf "%d %d %d %d\n", $2 / 15, $3 / 15, $4 / 15, $5 / 15 }'
}

# shellcheck disable=SC2120 # LOG and the options are optional
start_openbox() {
    local log=${1:-/dev/null} desktop
    shift || true
    openbox --sm-disable "$@" >>"$log" 2>&1 &
    # shellcheck disable=SC2034 # the sourcing script ends it
    openbox_pid=$!
    # openbox names itself early in its start-up, but handles windows only once its event loop
    # runs: it is asked to change desktops and back.
    if ! within 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window'; then
        echo "openbox did not start" >&2
        return 1
    fi
    for desktop in 1 0; do
        within 10 sh -c "wmctrl -s $desktop; xprop -root _NET_CURRENT_DESKTOP | grep -q '= $desktop\$'" ||
            { echo "openbox does not change desktops" >&2; return 1; }
    done
}
