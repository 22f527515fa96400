#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once in an ordinary build and
# once built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, both with
# warnings as errors; then checks the close boxes under a window manager, that a held key
# presses once with an X server's own key repeats, that a hung session bus does not hold up
# the start, that the program
# follows the desktop's wishes through the real desktop portal, plays a round under the Orca
# screen reader and checks what it says, and checks the code's format, the shell scripts
# (shellcheck), the installed files, the Debian package, and that the pictures match their
# sources.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh --tests python3 librsvg2-bin netpbm libjpeg-turbo-progs
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# The options are pinned (here and in scripts/quick-test.sh, which makes the ordinary build),
# so that a build folder configured otherwise earlier cannot pass with fewer tests or with
# warnings; ctest fails when it finds no test at all.
configure=(-DAFAIRESI_BUILD_TESTS=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)

echo "== the code keeps its format, shellcheck finds nothing in the scripts; build and test"
scripts/quick-test.sh

echo "== build and test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DAFAIRESI_SANITIZE=ON "${configure[@]}" >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$jobs"

echo "== the close boxes under a window manager"
scripts/check-window-manager.sh build/app/afairesi

echo "== a key held down presses once, with the key events of a real X server"
scripts/check-held-keys.sh build/app/afairesi

echo "== the start window comes up at once whatever the session bus does"
scripts/check-session-bus.sh build/app/afairesi

echo "== the desktop's wishes through the desktop portal: less motion, more contrast"
scripts/check-desktop-wishes.sh build/app/afairesi

echo "== what a screen reader says: a round under Orca"
scripts/check-screen-reader.sh build/app/afairesi

echo "== the same round where the desktop asks for less motion"
scripts/check-screen-reader.sh --less-motion build/app/afairesi

echo "== install and package"
scripts/check-packaging.sh

echo "== the pictures match their sources"
assets/art/check.sh
