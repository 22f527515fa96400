#!/usr/bin/env bash
# Measures the Windows build (scripts/build-windows.sh) and prints each figure beside its
# target, "ok" or "MISSED":
#   - the sizes of the stripped exe, the zip and the installer;
#   - start-up under Wine with a warm wineserver, to the start window's first paint, against
#     the floor program (bench/floor) built the same way: medians of BENCH_RUNS (20) start-ups
#     each, taking turns;
#   - the screenshots of both windows under Wine against the Linux build's at the same scale,
#     on the same X server and window manager: the largest difference of any control's mean
#     colour (bench/compare_shots.py), the share of pixels that differ, and the PSNR.
# The raw results stay in build-windows-bench/results.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${BENCH_RUNS:-20}
scripts/setup-debian.sh --tests wine64 wine fonts-wine xvfb openbox xdotool wmctrl x11-utils \
    imagemagick hyperfine python3
scripts/build-windows.sh --bench >/dev/null
# The Linux build the screenshots are compared with, as scripts/run.sh makes it.
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFAIRESI_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)" --target afairesi >/dev/null

out=$PWD/build-windows-bench/results
rm -rf "$out"
mkdir -p "$out"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build-windows/CMakeCache.txt)

# figure NAME VALUE UNIT TARGET: prints VALUE beside "at most TARGET".
figure() {
    local verdict=ok
    awk -v v="$2" -v t="$4" 'BEGIN { exit !(v > t) }' && verdict=MISSED
    printf '%-52s %8s %-3s  (at most %s)  %s\n' "$1" "$2" "$3" "$4" "$verdict"
}
megabytes() { stat -c %s "$1" | awk '{ printf "%.1f", $1 / 1048576 }'; }

echo "== sizes"
figure "afairesi.exe, stripped" "$(megabytes build-windows/afairesi.exe)" MiB 15
figure "afairesi-$version-setup.exe" "$(megabytes "build-windows/afairesi-$version-setup.exe")" MiB 8
printf '%-52s %8s MiB\n' "afairesi-$version-windows.zip" "$(megabytes "build-windows/afairesi-$version-windows.zip")"

# shellcheck source=scripts/lib/wine-session.sh
source scripts/lib/wine-session.sh
# shellcheck source=scripts/lib/x11.sh
source scripts/lib/x11.sh
wine_session_start 1024x768

echo "== start-up under Wine, to the start window's first paint ($runs runs each)"
measure=$PWD/build-windows-bench/bench/bench-measure.exe
floor=$PWD/build-windows-bench/bench/floor/bench-floor.exe
for _ in 1 2 3; do # warm: the wineserver, the page cache, Wine's own DLLs
    "$wine" "$measure" start >/dev/null 2>&1
    "$wine" "$floor" --measure start >/dev/null 2>&1
done
for run in $(seq "$runs"); do
    if ((run % 2)); then order="afairesi floor"; else order="floor afairesi"; fi
    for who in $order; do
        if [[ $who == afairesi ]]; then command="$wine $measure start"; else command="$wine $floor --measure start"; fi
        hyperfine -N --style none --runs 1 --export-json "$out/$who-$run.json" "$command" \
            >>"$out/hyperfine.log" 2>&1
    done
done
median() {
    python3 - "$out" "$1" <<'EOF'
import glob, json, statistics, sys
times = [json.load(open(f))['results'][0]['mean'] for f in glob.glob(f'{sys.argv[1]}/{sys.argv[2]}-*.json')]
print(f'{statistics.median(times):.3f}')
EOF
}
program_start=$(median afairesi)
floor_start=$(median floor)
printf '%-52s %8s s\n' "afairesi (bench-measure start), median" "$program_start"
printf '%-52s %8s s\n' "the floor (bench-floor --measure start), median" "$floor_start"
figure "start-up, afairesi / the floor" \
    "$(awk -v a="$program_start" -v f="$floor_start" 'BEGIN { printf "%.2f", a / f }')" "x" 0.85

echo "== screenshots under Wine against the Linux build's"
# shoot NAME COMMAND...: starts the program, shoots the start window as soon as it shows and
# the exercise window as soon as «Α Ρ Χ Η» opens it, then ends the program.
shoot() {
    local name=$1
    shift
    "$@" >"$out/$name.log" 2>&1 &
    local pid=$!
    within 30 shown Form2
    sleep 0.3 # the first paint
    import -window "$(window_of Form2)" "$out/$name-start.png"
    click Form2 172 136 # «Α Ρ Χ Η»
    within 10 shown Form1
    sleep 0.3
    import -window "$(window_of Form1)" "$out/$name-exercise.png"
    xdotool windowactivate --sync "$(window_of Form1)" key alt+F4
    within 10 shown Form2
    sleep 1 # a close within a double-click's time of coming back is taken as the same one
    xdotool windowactivate --sync "$(window_of Form2)" key alt+F4
    within 10 eval "! kill -0 $pid" || kill "$pid"
    wait "$pid" || true
}
shoot linux build-release/app/afairesi
shoot windows "$wine" build-windows/afairesi.exe
for window in start exercise; do
    layout=start/form2_layout.h
    [[ $window == exercise ]] && layout=exercise/form1_layout.h
    for build in linux windows; do
        convert "$out/$build-$window.png" -depth 8 "$out/$build-$window.ppm"
    done
    python3 bench/compare_shots.py "$layout" "$out/linux-$window.ppm" "$out/windows-$window.ppm" \
        >"$out/compare-$window.txt"
    sed -n 's/^\(pixels\|PSNR\)/  '"$window"' window, \1/p' "$out/compare-$window.txt"
    worst=$(sed -n 's/^worst control //p' "$out/compare-$window.txt")
    figure "  $window window, worst control's mean colour (${worst%% *})" "${worst##* }" levels 8
done
