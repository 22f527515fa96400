#!/usr/bin/env bash
# Takes the README's screenshots anew (docs/*.png), as the program draws its windows off screen
# with its own fonts and pictures: both windows in the design's colours and with more contrast,
# the exercise window with less motion,
# and the exercise window at twice the scale. The program that takes them is
# docs/screenshots.cpp, built in build-docs.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
cmake -S . -B build-docs -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAFAIRESI_BUILD_TESTS=OFF \
    -DAFAIRESI_BUILD_SCREENSHOTS=ON >/dev/null
cmake --build build-docs -j"$(nproc)" --target screenshots
export QT_QPA_PLATFORM=offscreen QT_QPA_PLATFORMTHEME=
build-docs/docs/screenshots docs
QT_SCALE_FACTOR=2 build-docs/docs/screenshots docs --twice
ls -l docs/*.png
