#!/usr/bin/env bash
# Installs, from Debian's archive, whatever the build, the tests and the program need and
# the machine does not have yet, and any packages named as arguments. Safe to run again: it
# installs nothing twice. Without root and without sudo it prints the exact command to run
# and fails.
set -euo pipefail

packages=(
    cmake g++ make                      # the build
    qt6-base-dev qt6-qpa-plugins        # Qt 6 Widgets, Qt Test, the platform plugins
    qt6-base-private-dev                # the tests listen as a screen reader would
    qt6-tools-dev qt6-l10n-tools        # lrelease, for the Greek of Qt's own texts
    libfontconfig-dev                   # the program gives fontconfig its own font files
    fonts-urw-base35 fonts-liberation2  # the stand-ins for the window designer's fonts
    fonts-dejavu-core                   # and the face for characters the stand-ins lack
    desktop-file-utils appstream        # the validators of the desktop entry and metainfo
    dpkg-dev file                       # dpkg-shlibdeps and file, for the Debian package's dependencies
    clang-format                        # the check that the code keeps its format
    "$@"
)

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
if ! { "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null; }; then
    echo "Installing failed. As root, run:" >&2
    echo "    apt-get install ${missing[*]}" >&2
    exit 1
fi
