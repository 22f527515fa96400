#!/usr/bin/env bash
# What a very long text in the focused answer box costs: the program runs on an X server of
# its own (Xvfb) with the most digits the answer box takes (1000; a longer paste is refused
# whole) pasted into it, and again with one digit typed there, each for BENCH_SECONDS (10) seconds while the caret blinks. Prints the
# CPU time and the memory of each, and fails when the long text costs more than twice the
# short one.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh

seconds=${BENCH_SECONDS:-10}
build=${BENCH_BUILD_DIR:-build-bench}
scripts/setup-debian.sh --tests xvfb xdotool
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFAIRESI_BUILD_TESTS=OFF \
    -DAFAIRESI_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench-measure >/dev/null
measure=$PWD/$build/bench/bench-measure

unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime
program=
cleanup() {
    if [[ -n $program ]]; then kill "$program" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$runtime"
}
trap cleanup EXIT
start_xvfb "$runtime" 1280x1024x24

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$1/status"; }
declare -A cpu_ms
for what in short-answer long-answer; do
    "$measure" "$what" >/dev/null 2>&1 &
    program=$!
    xdotool search --sync --onlyvisible --pid "$program" --name '^Form1$' >/dev/null
    sleep 2 # the paste, the first layout
    before=$(ticks "$program")
    sleep "$seconds"
    after=$(ticks "$program")
    cpu_ms[$what]=$(((after - before) * 1000 / $(getconf CLK_TCK)))
    echo "$what: ${cpu_ms[$what]} ms of CPU in $seconds s, VmRSS $(($(rss "$program") / 1024)) MiB"
    kill -TERM "$program"
    wait "$program" 2>/dev/null || true
    program=
done
limit=$((2 * cpu_ms[short-answer] + 20)) # 20 ms: the clock's grain over a whole run
if ((cpu_ms[long-answer] > limit)); then
    echo "MISSED: a long text costs more than twice a short one" >&2
    exit 1
fi
echo "ok: a long text costs at most twice a short one"
