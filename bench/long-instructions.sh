#!/usr/bin/env bash
# What a keystroke costs in the instructions box, by how much text it holds (bench/keystroke.cpp,
# offscreen): the median of several keystrokes at the end of the text, each with its layout and
# repaint, for one long word that wraps anywhere and for words with blanks. Fails when a
# keystroke in the box at its limit costs 10 ms or more.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BENCH_BUILD_DIR:-build-bench}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFAIRESI_BUILD_TESTS=OFF \
    -DAFAIRESI_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench-keystroke >/dev/null

export QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1
out=$("$build/bench/bench-keystroke" "$@")
echo "$out"
at_limit=$(awk '/the box.s limit/ { print ($2 > $3 ? $2 : $3) }' <<<"$out")
if [[ -z $at_limit ]]; then
    echo "ok (no size at the box's limit measured)"
elif awk -v ms="$at_limit" 'BEGIN { exit !(ms >= 10) }'; then
    echo "MISSED: a keystroke at the box's limit costs $at_limit ms" >&2
    exit 1
else
    echo "ok: a keystroke at the box's limit costs $at_limit ms"
fi
