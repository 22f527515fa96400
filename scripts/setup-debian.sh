#!/usr/bin/env bash
# Installs, from Debian's archive, whatever the build, the tests and the program need and
# the machine does not have yet, and any packages named as arguments. Safe to run again: it
# installs nothing twice.
set -euo pipefail

packages=(
    cmake g++ make                      # the build
    qt6-base-dev qt6-qpa-plugins        # Qt 6 Widgets, Qt Test, the platform plugins
    qt6-base-private-dev                # the tests listen as a screen reader would
    fonts-urw-base35 fonts-liberation2  # the stand-ins for the window designer's fonts
    desktop-file-utils appstream        # the validators of the desktop entry and metainfo
    dpkg-dev                            # dpkg-shlibdeps, for the Debian package's dependencies
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
