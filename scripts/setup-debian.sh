#!/usr/bin/env bash
# Installs, from Debian's archive, whatever building and running the program need and the
# machine does not have yet, and any packages named as arguments; with --tests first, also
# what the tests and checks need. Safe to run again: it installs nothing twice. Without root
# and without sudo it prints the exact command to run and fails. Works on Debian 12 and 13:
# what the program needs at run time, which a release may name differently, comes from
# packaging/debian-depends.
#
#   scripts/setup-debian.sh [--tests] [PACKAGE...]
set -euo pipefail
# shellcheck source=scripts/lib/debian-depends.sh
. "$(dirname "$0")/lib/debian-depends.sh"

depends=$(debian_depends "$(dirname "$0")/../packaging/debian-depends")
mapfile -t run_time <<<"$depends"
packages=(
    cmake g++ make                      # the build
    qt6-base-dev                        # Qt 6 Widgets
    qt6-tools-dev qt6-l10n-tools        # lrelease, for the Greek of Qt's own texts
    libfontconfig-dev                   # the program gives fontconfig its own font files
    "${run_time[@]}"                    # the platform plugins and the fonts the windows use
)
if [[ ${1-} == --tests ]]; then
    shift
    packages+=(
        qt6-base-private-dev            # the tests listen as a screen reader would
        desktop-file-utils appstream    # the validators of the desktop entry and metainfo
        dpkg-dev file                   # dpkg-shlibdeps and file, for the Debian package's dependencies
        clang-format shellcheck         # the checks of the code's format and of the scripts
        dbus-daemon                     # a bus of the tests' own, for the desktop portal's stand-in
    )
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "These Debian packages are missing, and installing them needs root:" >&2
        echo "    apt-get install ${missing[*]}" >&2
        echo "Run that line as root (for example with 'su -c'), then run this command again." >&2
        exit 1
    fi
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# apt's own words are shown only when it fails. (sudo passes on no environment: env does.)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { "${sudo[@]}" apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"; } \
    >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "Installing failed. As root, run:" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
fi
