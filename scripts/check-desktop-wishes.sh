#!/usr/bin/env bash
# Proves, against the real desktop portal (xdg-desktop-portal with its GTK backend, which passes
# on GNOME's settings, kept by dconf), that the program follows the desktop's wishes, as a pupil
# whose desktop asks for less motion meets it:
#
#   - with enable-animations false, the start window's cover does not change for 8 s;
#   - set to true while the program runs, the program is told within 1 s, and the cover
#     changes (its first change comes 4 s after the slideshow moves again);
#   - set to false again right after a change, the first cover is back within 1 s;
#   - started with enable-animations true, the cover changes as designed;
#   - high-contrast reaches the program the same way, within 1 s;
#   - without a session bus the program is told no wish and runs as designed.
#
# What the program is told it prints with QT_LOGGING_RULES=afairesi.desktop.debug=true; the
# cover is read by its pixels (import). Everything runs in its own D-Bus session, on its own X
# server (Xvfb), with settings under a temporary folder. Takes about 40 s.
#
#   scripts/check-desktop-wishes.sh [PROGRAM]    PROGRAM defaults to build/app/afairesi
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/x11.sh
. scripts/lib/x11.sh
# shellcheck source=scripts/lib/runtime-folder.sh
. scripts/lib/runtime-folder.sh

# --- Setting up -------------------------------------------------------------------------------

# The checks run in the script itself, started again inside their own D-Bus session.
if [[ ${1:-} != --inside ]]; then
    program=$(realpath "${1:-build/app/afairesi}")
    [[ -x $program ]] || { echo "check-desktop-wishes: no program at '$program'" >&2; exit 1; }
    scripts/setup-debian.sh xvfb xdotool imagemagick dbus libglib2.0-bin dconf-cli \
        dconf-gsettings-backend gsettings-desktop-schemas xdg-desktop-portal xdg-desktop-portal-gtk

    work=$(mktemp -d /tmp/afairesi-desktop-wishes.XXXXXX)
    # The settings, the portal's and dconf's files, all in the temporary folder; the portal
    # takes its GTK backend.
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
        XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run GSETTINGS_BACKEND=dconf \
        NO_AT_BRIDGE=1
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/xdg-desktop-portal" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
        "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    printf '[preferred]\ndefault=gtk\n' >"$XDG_CONFIG_HOME/xdg-desktop-portal/portals.conf"

    status=0
    # The notes of the bus and of the portal (activations, no PipeWire, no sound) are left out.
    notes='^dbus-daemon|^$|portal|pw\.conf|PipeWire|SpiRegistry|max threads'
    timeout --kill-after=10 180 dbus-run-session -- "$0" --inside "$program" "$work" \
        2> >(grep -v -E "$notes" >&2) || status=$?
    if ((status == 0)); then
        remove_runtime_folder "$work"
    else
        echo "check-desktop-wishes: failed; what it left is in $work" >&2
    fi
    exit "$status"
fi

# --- Inside the D-Bus session -----------------------------------------------------------------

program=$2
work=$3

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
}
trap cleanup EXIT

start_xvfb "$work" 1024x768x24
# The portal and dconf are started by the bus when first asked: they need the display and
# the folders too.
dbus-update-activation-environment DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME \
    XDG_CACHE_HOME XDG_RUNTIME_DIR GSETTINGS_BACKEND NO_AT_BRIDGE

failed=0
gnome() { gsettings set "org.gnome.desktop.$1" "$2" "$3"; }
# told LOG TEXT: the program has said what it was told, last, in LOG.
told() {
    [[ $(grep -o 'afairesi.desktop: less motion: .*' "$1" | tail -n 1) == \
        "afairesi.desktop: less motion: $2" ]]
}

# start_program LOG [ENV...]: starts the program, telling what it is told into LOG.
start_program() {
    local log=$1
    shift
    env "$@" QT_LOGGING_RULES=afairesi.desktop.debug=true "$program" >"$log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
}
stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
}

echo "== enable-animations false"
gnome interface enable-animations false
gnome a11y.interface high-contrast false
start_program "$work/less-motion.log"
check "the start window shows" within 20 shown Form2
check "the program is told: less motion, no more contrast" \
    within 10 told "$work/less-motion.log" "yes, more contrast: no"
first_cover=$(cover)
check "the cover does not change for 8 s" for_all 8 cover_is "$first_cover"

echo "== enable-animations true, while the program runs"
gnome interface enable-animations true
check "the program is told within 1 s" within 1 told "$work/less-motion.log" "no, more contrast: no"
check "the cover changes (within 6 s)" within 6 cover_is_not "$first_cover"

echo "== enable-animations false, right after the cover changed"
gnome interface enable-animations false
check "the first cover is back within 1 s" within 1 cover_is "$first_cover"
check "the program is told" within 1 told "$work/less-motion.log" "yes, more contrast: no"
check "and the cover does not change for 5 s" for_all 5 cover_is "$first_cover"

echo "== high-contrast true, while the program runs"
gnome a11y.interface high-contrast true
check "the program is told within 1 s" within 1 told "$work/less-motion.log" "yes, more contrast: yes"
stop_program

echo "== enable-animations true from the start"
gnome interface enable-animations true
gnome a11y.interface high-contrast false
start_program "$work/motion.log"
check "the start window shows" within 20 shown Form2
check "the program is told: no wish" within 10 told "$work/motion.log" "no, more contrast: no"
first_cover=$(cover)
check "the cover changes (within 6 s)" within 6 cover_is_not "$first_cover"
stop_program

echo "== no session bus"
gnome interface enable-animations false
start_program "$work/no-bus.log" DBUS_SESSION_BUS_ADDRESS=disabled:
check "the start window shows" within 20 shown Form2
check "the program is told: no wish" within 10 told "$work/no-bus.log" "no, more contrast: no"
stop_program

((failed == 0)) || { echo "The program's logs are in $work" >&2; exit 1; }
