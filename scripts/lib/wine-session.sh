# shellcheck shell=bash
# Sourced by the scripts that run the Windows build under Wine (scripts/test-windows.sh,
# bench/windows.sh): a private Wine prefix set to Windows 10, kept in the cache, and a private
# X server (Xvfb, 1024 × 768) with openbox as its window manager, both ended on exit. The helpers
# of scripts/lib/x11.sh come with it.
#
#   wine_session_start [WIDTHxHEIGHT [PREFIX]]
#                                       after it: DISPLAY, WINEPREFIX, $wine, $work; PREFIX is
#                                       the prefix's folder, wine-win10 in the cache by default
#   wine_session_run ARGS...            wine64 ARGS, its status returned
#
# and, for a script that runs its own X servers and prefixes:
#   wine_environment DIR PREFIX         the environment of every Wine run here: DIR as the
#                                       runtime folder, no session bus, no Mono or Gecko, the
#                                       prefix PREFIX
#   make_wine_prefix                    makes $WINEPREFIX, set to Windows 10, on $DISPLAY

# shellcheck source=scripts/lib/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
# shellcheck source=scripts/lib/x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

wine=/usr/lib/wine/wine64 # the wine wrapper would want the 32-bit half as well
wine_pids=()

wine_session_stop() {
    WINEPREFIX=$WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true
    for pid in "${wine_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$work"
}

wine_environment() {
    export XDG_RUNTIME_DIR=$1 DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
    # No Mono, no Gecko: the program needs neither, and Wine would offer to fetch them.
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    export WINEPREFIX=$2
}

make_wine_prefix() {
    "$wine" wineboot --init >/dev/null 2>&1
    "$wine" winecfg /v win10 >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
}

wine_session_start() {
    local screen=${1:-1024x768}
    work=$(mktemp -d)
    trap wine_session_stop EXIT
    wine_environment "$work" "${2:-${XDG_CACHE_HOME:-$HOME/.cache}/afairesi/wine-win10}"

    start_xvfb "$work" "${screen}x24"
    start_openbox
    wine_pids+=("$openbox_pid")

    if [[ ! -f $WINEPREFIX/afairesi-win10 ]]; then
        echo "== a Wine prefix for Windows 10 in $WINEPREFIX (the first time only)"
        rm -rf "$WINEPREFIX"
        mkdir -p "$(dirname "$WINEPREFIX")"
        make_wine_prefix
        touch "$WINEPREFIX/afairesi-win10"
    fi
    # One wineserver for the whole session, warm from here on, and Wine's own background
    # programs started now: started by a test, they would keep its output open after it ends.
    /usr/lib/wine/wineserver -p
    "$wine" cmd /c exit </dev/null >/dev/null 2>&1
}

wine_session_run() {
    "$wine" "$@"
}
