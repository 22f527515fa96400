#!/usr/bin/env bash
# Plays one round of the exercise under Orca, the screen reader of Debian, and checks what Orca
# says, as a pupil who cannot see the window would hear it:
#
#   «Α Ρ Χ Η» (a click), «ΝΕΑ ΠΡΟΣΠΑΘΕΙΑ» (a click): Orca must say the subtraction, for
#   example «10 μείον 4 ίσον;». The subtrahend is taken from that speech alone, so the right
#   answer can only be typed if Orca said it. The answer is typed, Tab goes to «ΕΛΕΓΧΟΣ» and
#   Space checks: Orca must say «Σωστό» (or the spaced «Σ Ω Σ Τ Ο») and the new tally. Then a
#   click into the answer box empties it, a wrong answer is typed, a click on «ΕΛΕΓΧΟΣ» checks:
#   Orca must say «Λάθος» and its tally. Last, with a message open over the window (an empty
#   answer checked), «ΕΛΕΓΧΟΣ» and «ΕΠΙΣΤΡΟΦΗ» are pressed through AT-SPI's actions, as Orca
#   presses them, and the answer box is given a text through AT-SPI's EditableText: none may
#   do anything, as a click would not. Once the message is closed, such a text reaches the box;
#   a text longer than the box takes is refused whole, with a message.
#
#   A screen reader keeps what it has found of a window also after the window has gone: «Τ Ε Λ
#   Ο Σ», kept from the start window, is pressed once «Α Ρ Χ Η» has hidden that window, and
#   «ΕΛΕΓΧΟΣ», kept from the exercise window, once «ΕΠΙΣΤΡΟΦΗ» has hidden that one. Neither
#   may do anything: the program runs on, on the window shown, with no message.
#
# It also checks the tree of each window as an outside AT-SPI client finds it
# (scripts/accessible-tree.py): each window a frame, every control in it named, nothing
# hidden or merely drawn in it.
#
# With --less-motion the desktop asks for less motion, as a GNOME desktop does with animations
# off (enable-animations false, kept by dconf and passed on by the desktop portal): the round
# must hear the same, and the program must have been told the wish.
#
# Everything runs on its own X server (Xvfb) with openbox, its own D-Bus session and
# accessibility bus, speech-dispatcher with espeak-ng on a silent audio driver, and Orca with a
# fresh profile, all under a temporary folder and, where the kernel allows it, in a PID
# namespace of their own, so that nothing is left behind and no other Orca is disturbed.
# Orca's speech is read from its debug log (its SPEECH OUTPUT lines). Takes about 10 s once
# the packages are there.
#
#   scripts/check-screen-reader.sh [--less-motion] [PROGRAM]
#                                   PROGRAM defaults to build/app/afairesi
#
# Prints what Orca said; exits non-zero when something was not said, the tree is not clean or
# a press or an edit out of the pupil's reach did something.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh
# shellcheck source=scripts/lib/runtime-folder.sh
. scripts/lib/runtime-folder.sh

usage() { sed -n '2,39s/^# \{0,1\}//p' "$0"; }
die() {
    echo "check-screen-reader: $*" >&2
    exit 1
}

# --- The round, inside its own D-Bus session --------------------------------------------------

if [[ ${1:-} == --round ]]; then
    program=$2
    work=$3
    started=$4
    less_motion=$5

    pids=()
    # start COMMAND...: runs COMMAND in the background, to be stopped when the round ends.
    start() {
        "$@" &
        pids+=($!)
        disown # stopped by stop_all, without the shell's notes about how it ended
    }
    # shellcheck disable=SC2317 # run by the EXIT trap
    stop_all() {
        local pid
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
            pid=${pids[i]}
            kill "$pid" 2>/dev/null || true
        done
        for pid in "${pids[@]}"; do
            # Each gets 2 s to go before it is made to.
            timeout 2 tail --pid="$pid" -f /dev/null 2>/dev/null || kill -9 "$pid" 2>/dev/null || true
        done
    }
    trap stop_all EXIT

    # need SECONDS WHAT COMMAND...: within, for what the round cannot go on without.
    need() {
        local seconds=$1 what=$2
        shift 2
        within "$seconds" "$@" || die "no $what after $seconds s; the logs are in $work"
    }

    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
        XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 GSETTINGS_BACKEND=memory
    unset WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS SPEECHD_ADDRESS QT_QPA_PLATFORM
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" \
        "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"

    # Speech goes through speech-dispatcher and espeak-ng, as it would for the pupil, but into
    # libao's null driver: nothing is heard, everything is spoken.
    echo default_driver=null >"$HOME/.libao"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "el"
EOF
    cp /etc/speech-dispatcher/modules/espeak-ng.conf "$XDG_CONFIG_HOME/speech-dispatcher/modules/"

    start_xvfb "$work" 1024x768x24 || die "no X server; the logs are in $work"
    pids+=("$xvfb_pid")

    program_env=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
    if $less_motion; then
        # The desktop's settings in dconf, under the temporary folder, read by the desktop
        # portal's GTK backend.
        export GSETTINGS_BACKEND=dconf
        mkdir -p "$XDG_CONFIG_HOME/xdg-desktop-portal"
        printf '[preferred]\ndefault=gtk\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/portals.conf"
        program_env+=(QT_LOGGING_RULES=afairesi.desktop.debug=true)
    fi
    # What the bus starts when first asked (the desktop portal, which the program asks, and
    # dconf) runs with this round's display and folders, and stays out of the accessibility
    # tree that Orca reads.
    dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME \
        XDG_CACHE_HOME XDG_RUNTIME_DIR GSETTINGS_BACKEND NO_AT_BRIDGE=1 GTK_A11Y=none
    if $less_motion; then
        gsettings set org.gnome.desktop.interface enable-animations false
    fi

    start openbox --sm-disable >"$work/openbox.log" 2>&1
    need 10 "window manager" xprop -root -notype _NET_SUPPORTING_WM_CHECK

    start /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1
    # shellcheck disable=SC2317 # run by need
    a11y_bus_up() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
    }
    need 10 "accessibility bus" a11y_bus_up

    start speech-dispatcher --run-single --timeout 0 --log-dir "$work" >"$work/speechd.out" 2>&1
    need 10 "speech-dispatcher" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

    log=$work/orca-debug.log
    : >"$log"
    # Orca writes its debug log through a buffer that it empties only when it is full, so that
    # while nothing moves on screen a line can wait there for many seconds. The round reads the
    # log as it goes: Orca's Python writes that file a line at a time.
    mkdir -p "$work/python"
    cat >"$work/python/sitecustomize.py" <<EOF
import builtins
_open = builtins.open
def _open_line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$log" and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _open_line_by_line
EOF
    start env PYTHONPATH="$work/python" orca --debug-file "$log" >"$work/orca.out" 2>&1

    # What Orca has said, one utterance a line, from line $1 of its log on.
    speech() { tail -n +"${1:-1}" "$log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p"; }
    # The same in capitals without accents, easy to match: «Σωστό» becomes ΣΩΣΤΟ.
    # shellcheck disable=SC2317 # run by said_plainly
    plain() { speech "$@" | sed -e 's/.*/\U&/' -e 'y/ΆΈΉΊΌΎΏΪΫ/ΑΕΗΙΟΥΩΙΥ/'; }
    # A verdict said on its own, as a word or in spaced capitals («Σ Ω Σ Τ Ο »), and not as
    # part of a longer phrase such as the tally «Λάθος απαντήσεις».
    verdict() { echo "(^|[^[:alpha:]])$(sed 's/./& ?/g; s/ ?$//' <<<"$1") *([.!]|$)"; }
    mark() { wc -l <"$log" | awk '{ print $1 + 1 }'; }
    # (grep reads to the end: with pipefail an early exit would fail the pipe.)
    # shellcheck disable=SC2317 # run by within, through expect and type_answer
    said() { speech "$1" | grep -E -- "$2" >/dev/null; }
    # shellcheck disable=SC2317 # run by within, through expect
    said_plainly() { plain "$1" | grep -E -- "$2" >/dev/null; }
    failed=()
    # expect SECONDS FROM WHAT REGEX [plain]: waits until Orca has said REGEX since line FROM.
    expect() {
        local seconds=$1 from=$2 what=$3 regex=$4 how=${5:-said}
        [[ $how == plain ]] && how=said_plainly
        if ! within "$seconds" "$how" "$from" "$regex"; then
            failed+=("$what")
            echo "FAIL: in $seconds s Orca did not say $what; it said:" >&2
            speech "$from" | sed 's/^/     | /' | grep . >&2 || echo "     (nothing)" >&2
            return 1
        fi
        echo "ok: Orca said $what"
    }
    click_on() {
        local where
        where=$(/usr/bin/python3 scripts/accessible-tree.py centre "$1") || return 1
        # shellcheck disable=SC2086 # x and y
        xdotool mousemove $where click 1
    }
    finish() {
        echo
        echo "== What Orca said (${#failed[@]} failures, $(($(date +%s) - started)) s)"
        speech "$round_from" | sed 's/^/  /'
        if ((${#failed[@]})); then
            echo "FAIL: Orca did not say: $(printf '%s; ' "${failed[@]}")" >&2
            echo "Orca's whole log: $log" >&2
            exit 1
        fi
        echo "PASS: Orca said the subtraction, both verdicts and their tallies; the tree is clean$(
            $less_motion && echo ", with less motion")."
        exit 0
    }

    need 30 "start of Orca" said 1 .
    round_from=$(mark)
    start env "${program_env[@]}" "$program" >"$work/program.log" 2>&1
    expect 20 "$round_from" "the start window («Αρχική οθόνη»)" 'Αρχική οθόνη' || finish
    if $less_motion; then
        if within 10 grep -q 'afairesi.desktop: less motion: yes' "$work/program.log"; then
            echo "ok: the program was told that the desktop asks for less motion"
        else
            failed+=("(the program to be told that the desktop asks for less motion)")
        fi
    fi

    echo "== The start window as a screen reader finds it"
    /usr/bin/python3 scripts/accessible-tree.py check || failed+=("a clean start window")

    # keep NAME TAG: a screen reader keeps the showing object called NAME; press_kept TAG
    # presses it, whatever has become of its window since.
    keep() {
        : >"$work/kept-$2"
        /usr/bin/python3 scripts/accessible-tree.py press-when "$1" "$work/press-$2" \
            >"$work/kept-$2" 2>&1 &
        kept_pid=$!
        within 20 grep -q kept "$work/kept-$2" || failed+=("a «$1» to keep")
    }
    press_kept() {
        touch "$work/press-$1"
        wait "$kept_pid" || failed+=("a press of the kept «$1»: $(cat "$work/kept-$1")")
        sleep 1 # a press goes through 0.1 s after it is asked for
    }
    keep 'Τέλος' end

    from=$(mark)
    click_on 'Αρχή' || failed+=("a button «Αρχή» to click")
    expect 10 "$from" "the exercise window («Άσκηση αφαίρεσης»)" 'Άσκηση αφαίρεσης' || finish

    echo "== A press of «Τ Ε Λ Ο Σ», kept from the start window, once it is hidden"
    press_kept end
    if shown Form1 && ! shown Form2; then
        echo "ok: the press did nothing; the exercise window is shown"
    else
        echo "FAIL: the press of «Τ Ε Λ Ο Σ» on the hidden start window did something"
        failed+=("a press on the hidden start window to do nothing")
        finish
    fi

    from=$(mark)
    click_on 'Νέα προσπάθεια' || failed+=("a button «Νέα προσπάθεια» to click")
    if expect 10 "$from" "the subtraction («10 μείον b»)" '10 μείον [0-9]+'; then
        subtrahend=$(speech "$from" | sed -En 's/.*10 μείον ([0-9]+).*/\1/p' | tail -n 1)
    else
        # The round has failed; it goes on with the subtrahend read from the window, to show
        # what else Orca does not say.
        subtrahend=$(/usr/bin/python3 scripts/accessible-tree.py text 'Αφαιρετέος')
    fi
    if [[ ! $subtrahend =~ ^[0-9]+$ ]] || ((subtrahend > 10)); then
        die "a subtrahend of '$subtrahend'"
    fi
    right=$((10 - subtrahend))
    echo "   10 − $subtrahend: typing $right, then Tab to «ΕΛΕΓΧΟΣ» and Space"

    type_answer() {
        local from
        from=$(mark)
        xdotool type --delay 50 "$1"
        # Orca echoes each key; the last one heard, the answer is in.
        within 5 said "$from" "^${1: -1} *$" || failed+=("the echo of the typed $1")
    }
    type_answer "$right"
    on_check=false
    # Each Tab lands on a control, and Orca names it with its role: the n-th naming since the
    # first Tab is where the n-th Tab landed. (Orca writes its log in bursts, so a naming may
    # reach the log only after the next Tab; counting them keeps each one with its Tab.) Orca says
    # the role as AT-SPI names it: a button is a «push button» to AT-SPI 2.46 (Debian 12) and a
    # «button» to later ones (Debian 13).
    namings() { speech "$1" | grep -E ' ((push )?button|text|label)\.$' || true; }
    # named N: Orca has named at least N controls since the first Tab.
    # shellcheck disable=SC2317 # run by within
    named() { (($(namings "$tabs_from" | wc -l) >= $1)); }
    tabs_from=$(mark)
    for tabs in 1 2 3 4 5 6 7 8; do
        xdotool key Tab
        within 10 named "$tabs" || break
        if namings "$tabs_from" | sed -n "${tabs}p" | grep -Eq '^Έλεγχος (push )?button\.$'; then
            on_check=true
            break
        fi
    done
    $on_check || failed+=("«Έλεγχος» on the way with Tab")
    from=$(mark)
    xdotool key space
    expect 10 "$from" "the right verdict («Σωστό»)" "$(verdict ΣΩΣΤΟ)" plain || true
    expect 5 "$from" "the tally of right answers («Σωστές απαντήσεις: 1»)" \
        'ΣΩΣΤΕΣ ΑΠΑΝΤΗΣΕΙΣ:? *1([^0-9]|$)' plain || true

    wrong=$((right + 1))
    echo "   a click into the answer, typing the wrong $wrong, a click on «ΕΛΕΓΧΟΣ»"
    click_on 'Υπόλοιπο' || failed+=("an answer box «Υπόλοιπο» to click")
    sleep 0.3 # the click empties the box before anything is typed
    type_answer "$wrong"
    from=$(mark)
    click_on 'Έλεγχος' || failed+=("a button «Έλεγχος» to click")
    expect 10 "$from" "the wrong verdict («Λάθος»)" "$(verdict ΛΑΘΟΣ)" plain || true
    expect 5 "$from" "the tally of wrong answers («Λάθος απαντήσεις: 1»)" \
        'ΛΑΘΟΣ ΑΠΑΝΤΗΣΕΙΣ:? *1([^0-9]|$)' plain || true

    echo "== The exercise window as a screen reader finds it"
    /usr/bin/python3 scripts/accessible-tree.py check || failed+=("a clean exercise window")

    # A screen reader presses buttons without the mouse, through AT-SPI's actions. While a
    # message is open over the window, such a press does nothing, as a click does.
    echo "== Presses through AT-SPI while a message is open"
    click_on 'Υπόλοιπο' || failed+=("an answer box «Υπόλοιπο» to click")
    sleep 0.3 # the click empties the box
    click_on 'Έλεγχος' || failed+=("a button «Έλεγχος» to click")
    messages() { xdotool search --onlyvisible --name '^Βοήθεια$' 2>/dev/null | wc -l; }
    # shellcheck disable=SC2317 # run by within
    one_message() { (($(messages) == 1)); }
    within 10 one_message || failed+=("a message for the empty answer")
    for name in 'Έλεγχος' 'Επιστροφή'; do
        /usr/bin/python3 scripts/accessible-tree.py press "$name" ||
            failed+=("a button «$name» to press through AT-SPI")
    done
    sleep 1 # a press goes through 0.1 s after it is asked for
    still=true
    one_message || { echo "FAIL: a press behind the message stacked another"; still=false; }
    if hidden Form1 || shown Form2; then
        echo "FAIL: a press behind the message switched the windows"
        still=false
    fi
    if $still; then
        echo "ok: presses through AT-SPI behind the message did nothing"
    else
        failed+=("presses through AT-SPI behind a message to do nothing")
    fi
    answer() { /usr/bin/python3 scripts/accessible-tree.py text 'Υπόλοιπο'; }
    /usr/bin/python3 scripts/accessible-tree.py edit 'Υπόλοιπο' 7 ||
        failed+=("an answer box «Υπόλοιπο» to edit through AT-SPI")
    if [[ -z $(answer) ]]; then
        echo "ok: an edit of the answer through AT-SPI behind the message did nothing"
    else
        echo "FAIL: an edit of the answer through AT-SPI behind the message went in"
        failed+=("an edit through AT-SPI behind a message to do nothing")
    fi
    /usr/bin/python3 scripts/accessible-tree.py press 'Εντάξει' ||
        failed+=("the message's «Εντάξει» to press through AT-SPI")
    # shellcheck disable=SC2317 # run by within
    no_message() { (($(messages) == 0)); }
    within 10 no_message || failed+=("the message to close")
    /usr/bin/python3 scripts/accessible-tree.py edit 'Υπόλοιπο' 7 || true
    # shellcheck disable=SC2317 # run by within
    answer_is_7() { [[ $(answer) == 7 ]]; }
    if within 5 answer_is_7; then
        echo "ok: with the message closed, an edit through AT-SPI reaches the answer"
    else
        failed+=("an edit through AT-SPI to reach the answer with no message open")
    fi
    # A text longer than the box takes (1000 characters), given through AT-SPI, is refused
    # whole: the box keeps what it held, and the pupil is told so.
    /usr/bin/python3 scripts/accessible-tree.py edit 'Υπόλοιπο' "$(printf '%01001d' 1)" || true
    if within 10 one_message && answer_is_7; then
        echo "ok: a text past the answer box's cap, given through AT-SPI, is refused whole"
    else
        echo "FAIL: a text past the answer box's cap, given through AT-SPI, went in ($(answer | wc -c) characters)"
        failed+=("a text past the cap through AT-SPI to be refused")
    fi
    /usr/bin/python3 scripts/accessible-tree.py press 'Εντάξει' || true
    within 10 no_message || failed+=("the message about the long text to close")

    # With the answer empty again, a check that went through would open a message.
    /usr/bin/python3 scripts/accessible-tree.py edit 'Υπόλοιπο' '' || true

    echo "== A press of «ΕΛΕΓΧΟΣ», kept from the exercise window, once it is hidden"
    keep 'Έλεγχος' check
    click_on 'Επιστροφή' || failed+=("a button «Επιστροφή» to click")
    within 10 shown Form2 || failed+=("the start window, back from the exercise window")
    press_kept check
    if shown Form2 && ! shown Form1 && no_message; then
        echo "ok: the press did nothing; the start window is shown, with no message"
    else
        echo "FAIL: the press of «ΕΛΕΓΧΟΣ» on the hidden exercise window did something"
        failed+=("a press on the hidden exercise window to do nothing")
    fi
    finish
fi

# --- Setting up -------------------------------------------------------------------------------

less_motion=false
case ${1:-} in
    -h | --help) usage; exit 0 ;;
    --less-motion) less_motion=true; shift ;;
    -*) echo "check-screen-reader: unknown option '$1'" >&2; usage >&2; exit 2 ;;
esac
program=${1:-build/app/afairesi}
[[ -x $program ]] || die "no program at '$program'; build it first:
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug && cmake --build build"
program=$(realpath "$program")

desktop_settings=()
$less_motion && desktop_settings=(xdg-desktop-portal xdg-desktop-portal-gtk dconf-gsettings-backend
    libglib2.0-bin gsettings-desktop-schemas)
scripts/setup-debian.sh --tests orca speech-dispatcher speech-dispatcher-espeak-ng \
    speech-dispatcher-audio-plugins espeak-ng openbox xdotool at-spi2-core xvfb x11-utils dbus \
    python3-pyatspi "${desktop_settings[@]}"

started=$(date +%s)
work=$(mktemp -d /tmp/afairesi-screen-reader.XXXXXX)
round=
# The check's verdict is the round's: nothing here may change it.
cleanup() {
    local status=$?
    if [[ -n $round ]] && kill -0 "$round" 2>/dev/null; then
        kill "$round" 2>/dev/null || true
        wait "$round" 2>/dev/null || true
    fi
    if ((status == 0)); then
        remove_runtime_folder "$work"
    else
        echo "The round's logs are kept in $work" >&2
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# A PID namespace of its own: when the round ends, the kernel ends whatever it left running.
namespace=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
    namespace=(unshare --pid --fork --kill-child --mount-proc)
elif unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
    namespace=(unshare --user --map-root-user --pid --fork --kill-child --mount-proc)
else
    echo "note: no PID namespace here; the round stops what it started by itself"
fi

# The whole round is bounded, whatever hangs.
# dbus-run-session's own notes about the namespace (fd limits, children it did not start) are
# left out, and so are the notes of the desktop portal that the bus starts for the program (no
# PipeWire, no sound).
notes='Failed to set fd limit|ignoring unknown child process|^dbus-daemon.*activat|^$|portal'
notes+='|pw\.conf|PipeWire|max threads'
timeout --kill-after=10 300 "${namespace[@]}" \
    dbus-run-session -- "$0" --round "$program" "$work" "$started" "$less_motion" \
    2> >(grep -v -E "$notes" >&2) &
round=$!
wait "$round"
