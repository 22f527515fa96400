# shellcheck shell=bash
# What the checks that drive the real program on an X server share. Sourced, after xvfb.sh.
#
#   within SECONDS COMMAND...   polls COMMAND until it succeeds, for at most SECONDS
#   window_of TITLE             the X window shown with the title TITLE (the first, if several)
#   shown TITLE / hidden TITLE  whether a window with the title TITLE is shown
#   start_openbox               starts the openbox window manager and waits until it handles
#                               windows; sets openbox_pid

within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" 2>/dev/null; do
        ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shown() { [[ -n $(window_of "$1") ]]; }
hidden() { ! shown "$1"; }

start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # the sourcing script ends it
    openbox_pid=$!
    # openbox names itself early in its start-up, but handles windows only once its event loop
    # runs: it is asked to change desktops and back.
    local desktop
    within 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window'
    for desktop in 1 0; do
        within 10 sh -c "wmctrl -s $desktop; xprop -root _NET_CURRENT_DESKTOP | grep -q '= $desktop\$'"
    done
}
