# shellcheck shell=bash
# A private X server (Xvfb) for the checks and benchmarks that need a real display. Sourced.
#
#   start_xvfb DIR SIZE [OPTION...]
#
# starts Xvfb on a display number it chooses itself, with one screen of SIZE (for example
# 1024x768x24), no TCP, no reset when its last client leaves (a server that resets refuses the
# clients that come meanwhile: a program started again at once, a window manager) and any
# further Xvfb OPTIONs, waits until it takes connections and
# points DISPLAY (exported) at it. It writes its log to DIR/xvfb.log and sets xvfb_pid; it
# fails, saying why, when the server does not come up within 10 s. stop_xvfb ends it.
start_xvfb() {
    local dir=$1 size=$2 deadline=$((SECONDS + 10))
    shift 2
    : >"$dir/xvfb-display"
    # The server writes its display number to descriptor 3 once it listens.
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset "$@" 3>"$dir/xvfb-display" \
        2>"$dir/xvfb.log" &
    xvfb_pid=$!
    # Ended by stop_xvfb, without the shell's note about how it ended.
    disown "$xvfb_pid"
    until [[ -s $dir/xvfb-display ]]; do
        if ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS >= deadline)); then
            echo "Xvfb did not start; its log is $dir/xvfb.log:" >&2
            sed 's/^/    /' "$dir/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$dir/xvfb-display")
    export DISPLAY
}

stop_xvfb() {
    if [[ -n ${xvfb_pid:-} ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=
    fi
}
