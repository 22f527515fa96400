#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: once in an ordinary build and
# once built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer; then checks
# the installed files, the Debian package, and that the pictures match their sources.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DAFAIRESI_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== install and package"
scripts/check-packaging.sh

echo "== the pictures match their sources"
scripts/setup-debian.sh python3 librsvg2-bin netpbm libjpeg-turbo-progs
assets/art/check.sh
