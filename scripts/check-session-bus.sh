#!/usr/bin/env bash
# Proves that whatever the session bus does, the start window comes up at once: the program
# runs on a private X server (Xvfb) with the session bus's address pointing at a bus that
# answers, at a socket that takes connections and says nothing (a hung bus), at a bus daemon
# that has been stopped (SIGSTOP), and at a socket that is not there. Where the bus is silent,
# the program says so on stderr and starts without it; elsewhere it says nothing of the bus.
#
#   scripts/check-session-bus.sh [PROGRAM]    PROGRAM defaults to build/app/afairesi
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh

program=$(realpath "${1:-build/app/afairesi}")
scripts/setup-debian.sh --tests xvfb xdotool dbus-daemon python3

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    # Whatever is left behind is not the check's verdict.
    rm -rf "$work" 2>/dev/null || echo "(could not remove all of $work)"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work
unset WAYLAND_DISPLAY QT_QPA_PLATFORM NO_AT_BRIDGE AT_SPI_BUS_ADDRESS

failed=0

# A socket that takes every connection and never says a word.
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
held = []
while True:
    held.append(server.accept()[0])
' "$work/hung" &
pids+=($!)
# A bus daemon of the check's own, and another one that is stopped once it listens. They start
# no service when asked for one: the desktop portal, which the program asks, would otherwise be
# started, and with it the document portal, whose mount in the runtime folder outlives it.
cat >"$work/bus.conf" <<'EOF'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
bus_daemon() {
    dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile \
        --address="unix:path=$work/$1" >/dev/null 2>&1 &
    pids+=($!)
    within 10 test -S "$work/$1"
}
bus_daemon bus
bus_daemon stopped
kill -STOP "${pids[-1]}"
within 10 test -S "$work/hung"
start_xvfb "$work" 1024x768x24

# run_with ADDRESS WHAT SAYS: starts the program with the session bus at ADDRESS, and checks
# that its start window shows within 3 s, and that it says on stderr that the bus does not
# answer if and only if SAYS is yes.
run_with() {
    local address=$1 what=$2 says=$3 pid began shown_in
    began=$(date +%s%N)
    DBUS_SESSION_BUS_ADDRESS=$address "$program" 2>"$work/stderr" &
    pid=$!
    if within 3 shown Form2; then
        shown_in=$((($(date +%s%N) - began) / 1000000))
        check "$what: the start window shows (in $shown_in ms)" true
    else
        check "$what: the start window shows within 3 s" false
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [[ $says == yes ]]; then
        check "and the program says that the bus does not answer" \
            grep -q "session bus does not answer" "$work/stderr"
    else
        check "and it says nothing of the bus" \
            sh -c "! grep -q 'session bus' '$work/stderr'"
    fi
}

run_with "unix:path=$work/bus" "a bus that answers" no
run_with "unix:path=$work/hung" "a socket that takes connections and says nothing" yes
run_with "unix:path=$work/stopped" "a stopped bus daemon" yes
run_with "unix:path=$work/none" "no socket at the bus's address" no
((failed == 0))
