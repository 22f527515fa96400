#!/usr/bin/env bash
# Measures afairesi next to the floor (bench/floor: a plain Qt Widgets program of the same
# shape) in the same run and prints each figure beside its target, "ok" or "MISSED".
#
#   bench/run.sh                    a full run (30 s of CPU sampling per round)
#   BENCH_SECONDS=5 bench/run.sh    a quick run
#
# Other settings: BENCH_ROUNDS (rounds of the CPU and memory run, 3), BENCH_STARTUP_ROUNDS
# (rounds of start-up timing, 6), BENCH_RUNS (start-ups per program and round, 10; also the
# start presses timed per platform and round), BENCH_CALLGRIND_ROUNDS (3), BENCH_BUILD_DIR
# (build-bench). The raw results (hyperfine JSON, callgrind files, /proc snapshots) stay in
# <build dir>/bench-results.
#
# Both programs run with warm caches, without a session bus, on an X server of their own
# (Xvfb) and offscreen. They take turns in alternating order (A B, B A, ...): start-ups run by
# run, the other measures round by round; each figure is a median, so that the noise of a
# shared machine falls on both.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh

seconds=${BENCH_SECONDS:-30}
rounds=${BENCH_ROUNDS:-3}
startup_rounds=${BENCH_STARTUP_ROUNDS:-6}
runs=${BENCH_RUNS:-10}
cg_rounds=${BENCH_CALLGRIND_ROUNDS:-3}
build=${BENCH_BUILD_DIR:-build-bench}
out=$build/bench-results

# --- Tools and build -------------------------------------------------------------------------

scripts/setup-debian.sh --tests hyperfine valgrind xvfb xdotool time jq binutils
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFAIRESI_BUILD_TESTS=OFF \
    -DAFAIRESI_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target afairesi bench-measure bench-floor bench-ticks >/dev/null

program=$PWD/$build/app/afairesi
measure=$PWD/$build/bench/bench-measure
floor=$PWD/$build/bench/floor/bench-floor
ticks=$PWD/$build/bench/bench-ticks
rm -rf "$out"
mkdir -p "$out"

# --- A clean, repeatable environment ---------------------------------------------------------

unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE \
    QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI \
    QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export DBUS_SESSION_BUS_ADDRESS=disabled:
export NO_AT_BRIDGE=1
runtime_dir=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime_dir

running=()
cleanup()
{
    for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    rm -rf "$runtime_dir"
}
trap cleanup EXIT
start_xvfb "$out" 1600x1200x24
x_display=$DISPLAY

# Runs a command on one of the two platforms: xcb (the X server) or offscreen.
on()
{
    local platform=$1
    shift
    if [[ $platform == xcb ]]; then
        env DISPLAY="$x_display" "$@"
    else
        env -u DISPLAY QT_QPA_PLATFORM=offscreen "$@"
    fi
}

# command_of WHO WHAT: sets command to what starts WHO and ends it at WHAT (start, exercise,
# reward), one word an element.
command_of()
{
    if [[ $1 == afairesi ]]; then command=("$measure" "$2"); else command=("$floor" --measure "$2"); fi
}
# A B in odd rounds, B A in even ones.
order_of() { if (($1 % 2)); then echo afairesi floor; else echo floor afairesi; fi; }

median()
{
    sort -g | awk '{ v[NR] = $1 }
        END { if (NR == 0) print "nan"
              else printf "%.12g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "nan"; else printf "%.3f", a / b }'; }

# Warm caches: font cache, libraries and plugins in the page cache.
for platform in xcb offscreen; do
    for who in afairesi floor; do
        command_of "$who" start
        on "$platform" "${command[@]}" >/dev/null 2>&1
    done
done

# --- Start-up time ---------------------------------------------------------------------------

# The two programs take turns run by run (A B, B A, ...), so that a burst of noise on this
# shared machine, which lasts a few seconds, falls on both alike.
echo "Start-up time: $startup_rounds rounds × $runs runs per program and platform ..." >&2
for ((round = 1; round <= startup_rounds; ++round)); do
    for platform in xcb offscreen; do
        for ((run = 1; run <= runs; ++run)); do
            for who in $(order_of "$((round + run))"); do
                command_of "$who" start
                # hyperfine splits its command into words as a shell would.
                on "$platform" hyperfine -N --style none --runs 1 \
                    --export-json "$out/startup-$platform-$who-$round-$run.json" \
                    "$(printf '%q ' "${command[@]}")" >>"$out/hyperfine.log" 2>&1 ||
                    { echo "hyperfine failed: see $out/hyperfine.log" >&2; exit 1; }
            done
        done
    done
done
declare -A startup_ms
for platform in xcb offscreen; do
    for who in afairesi floor; do
        startup_ms[$platform,$who]=$(jq -r '.results[0].times[]' \
            "$out"/startup-"$platform"-"$who"-*.json | awk '{ print $1 * 1000 }' | median)
    done
done

# --- Start-up instructions -------------------------------------------------------------------

echo "Start-up instructions under callgrind ..." >&2
callgrind_total()
{
    local platform=$1 who=$2 what=$3 round=$4
    local file=$out/callgrind-$platform-$who-$what-$round.out command
    command_of "$who" "$what"
    on "$platform" valgrind --tool=callgrind --callgrind-out-file="$file" \
        "${command[@]}" >/dev/null 2>"$file.log"
    awk '/^summary:/ { print $2 }' "$file"
}
# The start press alone: bench-measure dumps its counts before the press and once the
# exercise window has been painted.
press_instructions()
{
    local platform=$1 round=$2
    local file=$out/callgrind-$platform-afairesi-exercise-$round.out command
    command_of afairesi exercise
    on "$platform" valgrind --tool=callgrind --callgrind-out-file="$file" \
        "${command[@]}" >/dev/null 2>"$file.log"
    for dump in "$file".*; do
        if grep -qx 'desc: Trigger: Client Request: press' "$dump"; then
            awk '/^summary:/ { print $2 }' "$dump"
        fi
    done
}
declare -A instructions
for platform in offscreen xcb; do
    for ((round = 1; round <= cg_rounds; ++round)); do
        for who in $(order_of "$round"); do
            callgrind_total "$platform" "$who" start "$round" >>"$out/ir-$platform-$who-start"
        done
        press_instructions "$platform" "$round" >>"$out/ir-$platform-afairesi-press"
    done
    for series in afairesi-start floor-start afairesi-press; do
        instructions[$platform,$series]=$(median <"$out/ir-$platform-$series")
    done
done

# --- The start press, timed ------------------------------------------------------------------

# From the press of the start button, once the program has got the exercise window ready, to
# the end of that window's first paint, as bench-measure prints it.
echo "The start press: $runs presses per platform and round ..." >&2
declare -A press_ms
command_of afairesi exercise
for platform in xcb offscreen; do
    for ((round = 1; round <= startup_rounds; ++round)); do
        for ((run = 1; run <= runs; ++run)); do
            on "$platform" "${command[@]}" 2>/dev/null |
                awk '$1 == "press-to-paint-us" { print $2 / 1000 }' >>"$out/press-$platform"
        done
    done
    press_ms[$platform]=$(median <"$out/press-$platform")
done
# The same, measured the same way on this machine for the program before it got the exercise
# window ready ahead of the press (it built it, decoded its pictures and matched its fonts at
# the press): medians of 15 presses each.
declare -A press_ms_before=([xcb]=19.2 [offscreen]=15.3)

# --- Memory and CPU with every timer running -------------------------------------------------

echo "Memory, and CPU over ${seconds} s: $rounds rounds on the X server ..." >&2
status_kb() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { print s }'; }
clock_ticks=$(getconf CLK_TCK)
title_of() { if [[ $1 == afairesi ]]; then echo '^Form1$'; else echo '^Floor$'; fi; }

for ((round = 1; round <= rounds; ++round)); do
    declare -A pid=()
    for who in $(order_of "$round"); do
        # The program shows the start window, then the exercise window, and answers right, so
        # that both reward animations run beside the slideshow, the band and the credit line.
        command_of "$who" reward
        DISPLAY=$x_display "${command[@]}" >/dev/null 2>&1 &
        pid[$who]=$!
        running+=("$!")
    done
    for who in afairesi floor; do
        if ! on xcb timeout 60 xdotool search --sync --all --onlyvisible --pid "${pid[$who]}" \
            --name "$(title_of "$who")" >/dev/null 2>&1; then
            echo "$who: its window never appeared" >&2
            exit 1
        fi
    done
    # Side by side, so that neither window hides the other: the exercise window lies at
    # x = 186 … 879, the floor goes to the right of it.
    on xcb xdotool search --all --pid "${pid[floor]}" --name '^Floor$' windowmove %@ 900 0
    sleep 3
    for who in afairesi floor; do
        p=${pid[$who]}
        for key in VmRSS VmHWM RssAnon; do
            status_kb "$p" "$key" >>"$out/mem-$who-$key"
        done
        [[ $round -eq 1 ]] && cp "/proc/$p/maps" "$out/maps-$who"
        echo "$(cpu_ticks "$p") $(cpu_ns "$p")" >"$out/cpu-$who-start-$round"
    done
    sleep "$seconds"
    for who in afairesi floor; do
        p=${pid[$who]}
        read -r ticks0 ns0 <"$out/cpu-$who-start-$round"
        awk -v t0="$ticks0" -v t1="$(cpu_ticks "$p")" -v hz="$clock_ticks" \
            'BEGIN { print (t1 - t0) * 1000 / hz }' >>"$out/cpu-stat-ms-$who"
        awk -v n0="$ns0" -v n1="$(cpu_ns "$p")" 'BEGIN { print (n1 - n0) / 1e6 }' \
            >>"$out/cpu-sched-ms-$who"
        kill -TERM "$p"
        wait "$p" 2>/dev/null || true
    done
    running=()
done
declare -A memory cpu
for who in afairesi floor; do
    for key in VmRSS VmHWM RssAnon; do
        memory[$who,$key]=$(median <"$out/mem-$who-$key")
    done
    cpu[$who,stat]=$(median <"$out/cpu-stat-ms-$who")
    cpu[$who,sched]=$(median <"$out/cpu-sched-ms-$who")
done

# --- Ticks, checks and picture decodes -------------------------------------------------------

echo "Ticks and checks under callgrind ..." >&2
on offscreen valgrind --tool=callgrind --callgrind-out-file="$out/ticks.out" "$ticks" \
    >"$out/ticks.log" 2>&1
declare -A per_step=()
for file in "$out"/ticks.out.*; do
    step=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    [[ $step == */* ]] || continue
    total=$(awk '/^summary:/ { print $2 }' "$file")
    per_step[${step%/*}]=$(awk -v t="$total" -v n="${step#*/}" 'BEGIN { printf "%.0f", t / n }')
done
for step in decode_cover_370x512 decode_snowman_395x295 decode_car_295x105 copy_cover_225x281 \
    copy_snowman_177x129 copy_car_201x49 prepare_ahead slideshow_first_cycle slideshow_tick \
    band_tick press_start new_attempt check_right check_wrong snowman_first_cycle snowman_tick \
    headlights_first_cycle headlights_tick credit_tick; do
    [[ -n ${per_step[$step]:-} ]] || { echo "bench-ticks measured no $step (see $out/ticks.log)" >&2; exit 1; }
done

# --- Size and libraries ----------------------------------------------------------------------

strip -o "$out/afairesi.stripped" "$program"
strip -o "$out/floor.stripped" "$floor"
size_program=$(stat -c %s "$out/afairesi.stripped")
size_floor=$(stat -c %s "$out/floor.stripped")

qt_libraries() # the Qt libraries and plugins mapped by a running instance
{
    awk '$6 ~ /\.so/ { print $6 }' "$1" | sort -u |
        grep -E 'libQt6|/qt6/plugins/' | sed -E 's|.*/(qt6/plugins/)?||' | tr '\n' ' '
}
loaded_program=$(qt_libraries "$out/maps-afairesi")
loaded_floor=$(qt_libraries "$out/maps-floor")
linked_program=$(ldd "$program" | awk '/libQt6/ { print $1 }' | tr '\n' ' ')
# Qt Core, Gui and Widgets, with what Gui and its X11 platform plugin bring (DBus, XcbQpa),
# and plugins; nothing else of Qt (no Quick, Qml, OpenGL, Network ...).
forbidden=$( (echo "$loaded_program $linked_program" | tr ' ' '\n' | grep '^libQt6' |
    grep -v -E '^libQt6(Core|Gui|Widgets|DBus|XcbQpa)\.so' || true) | sort -u | tr '\n' ' ')

# --- Report ----------------------------------------------------------------------------------

verdict() # value limit → ok or MISSED
{
    if awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'; then echo ok; else echo MISSED; fi
}
row() # figure, afairesi, floor, ratio, target, verdict
{
    printf '%-44s %14s %14s %8s %12s  %s\n' "$@"
}
million() { awk -v v="$1" 'BEGIN { printf "%.1f M", v / 1e6 }'; }
thousand() { awk -v v="$1" 'BEGIN { printf "%.0f k", v / 1e3 }'; }
mib() { awk -v v="$1" 'BEGIN { printf "%.1f MiB", v / 1024 }'; }

{
echo
echo "afairesi next to the floor — medians; Qt $(qtpaths6 --qt-version 2>/dev/null ||
    dpkg-query -W -f='${Version}' libqt6core6); $(nproc) cores" \
    "($(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1));" \
    "$(date -u '+%Y-%m-%d %H:%M UTC')"
echo
row "figure" "afairesi" "floor" "ratio" "target" ""
row "------" "--------" "-----" "-----" "------" ""
for platform in xcb offscreen; do
    a=${startup_ms[$platform,afairesi]} f=${startup_ms[$platform,floor]} r=$(ratio "$a" "$f")
    row "start-up time, $platform (ms)" "$(printf '%.1f' "$a")" "$(printf '%.1f' "$f")" "$r" \
        "≤ 0.75×" "$(verdict "$r" 0.75)"
done
for platform in offscreen xcb; do
    a=${instructions[$platform,afairesi-start]} f=${instructions[$platform,floor-start]}
    r=$(ratio "$a" "$f")
    row "start-up instructions, $platform" "$(million "$a")" "$(million "$f")" "$r" \
        "≤ 0.40×" "$(verdict "$r" 0.40)"
done
for platform in offscreen xcb; do
    e=${instructions[$platform,afairesi-press]}
    row "start press to exercise painted, $platform" "$(million "$e")" "" "" "≤ 15 M" \
        "$(verdict "$e" 15000000)"
done
for platform in xcb offscreen; do
    a=${press_ms[$platform]} b=${press_ms_before[$platform]} r=$(ratio "$a" "$b")
    row "  the same in time (ms), before: $b" "$(printf '%.1f' "$a")" "" "$r" "≤ 0.50×" \
        "$(verdict "$r" 0.50)"
done
a=${memory[afairesi,VmRSS]} f=${memory[floor,VmRSS]} r=$(ratio "$a" "$f")
row "VmRSS 3 s after the windows (xcb)" "$(mib "$a")" "$(mib "$f")" "$r" "≤ 0.95×" \
    "$(verdict "$r" 0.95)"
a=${memory[afairesi,VmHWM]} f=${memory[floor,VmHWM]}
row "VmHWM 3 s after the windows (xcb)" "$(mib "$a")" "$(mib "$f")" "$(ratio "$a" "$f")" "" ""
a=${memory[afairesi,RssAnon]} f=${memory[floor,RssAnon]}
row "RssAnon 3 s after the windows (xcb)" "$(mib "$a")" "$(mib "$f")" "$(ratio "$a" "$f")" \
    "≤ 5 MiB" "$(verdict "$a" 5120)"
a=${cpu[afairesi,sched]} f=${cpu[floor,sched]} r=$(ratio "$a" "$f")
row "CPU over ${seconds} s, all timers (ms)" "$(printf '%.0f' "$a")" "$(printf '%.0f' "$f")" \
    "$r" "≤ 1.10×" "$(verdict "$r" 1.10)"
a=${cpu[afairesi,stat]} f=${cpu[floor,stat]}
row "  the same from utime+stime (ms)" "$(printf '%.0f' "$a")" "$(printf '%.0f' "$f")" \
    "$(ratio "$a" "$f")" "" ""
for step in band_tick credit_tick; do
    row "one ${step%_tick} tick + repaint (text)" "$(thousand "${per_step[$step]}")" "" "" \
        "≤ 150 k" "$(verdict "${per_step[$step]}" 150000)"
done
for step in slideshow snowman headlights; do
    row "one $step tick + repaint, first cycle" "$(thousand "${per_step[${step}_first_cycle]}")" \
        "" "" "≤ 150 k" "$(verdict "${per_step[${step}_first_cycle]}" 150000)"
    row "  and later" "$(thousand "${per_step[${step}_tick]}")" "" "" "≤ 150 k" \
        "$(verdict "${per_step[${step}_tick]}" 150000)"
done
for step in check_right check_wrong new_attempt; do
    row "one ${step/_/ } + repaint" "$(thousand "${per_step[$step]}")" "" "" "" ""
done
for step in copy_cover_225x281 copy_snowman_177x129 copy_car_201x49; do
    row "one picture made ready at 1×, ${step##*_}" "$(thousand "${per_step[$step]}")" "" "" "" ""
done
for step in decode_cover_370x512 decode_snowman_395x295 decode_car_295x105; do
    row "one full-resolution decode, ${step##*_}" "$(thousand "${per_step[$step]}")" "" "" "" ""
done
row "got ready ahead, after the first paint" "$(million "${per_step[prepare_ahead]}")" "" "" "" ""
row "stripped executable, pictures built in" "$((size_program / 1024)) KiB" \
    "$((size_floor / 1024)) KiB" "" "≤ 1 MB" "$(verdict "$size_program" 1000000)"
if [[ -z $forbidden ]]; then libraries=ok; else libraries=MISSED; fi
row "other Qt libraries (Quick, OpenGL, Network ...)" "${forbidden:-none}" "" "" "none" \
    "$libraries"
echo
echo "afairesi links:  $linked_program"
echo "afairesi loads:  $loaded_program"
echo "the floor loads: $loaded_floor"
echo "the start press in the tick harness: $(million "${per_step[press_start]}")"
} | tee "$out/report.txt"
echo
echo "$(grep -c MISSED "$out/report.txt" || true) target(s) missed. Raw results: $out"
