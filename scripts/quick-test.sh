#!/usr/bin/env bash
# The quick path for daily work: the format of the code, then the ordinary build (build/, as
# scripts/test.sh configures it, warnings as errors) and every QtTest program headless. Under
# two minutes once built. It proves less than scripts/test.sh, which is the whole proof (the
# sanitizers, the checks on real X servers, Orca, the package) and what CI runs.
#
#   scripts/quick-test.sh [CTEST-ARGUMENT...]    e.g. -R form1 for one test program
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-debian.sh --tests python3
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/check-format.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DAFAIRESI_SANITIZE=OFF -DAFAIRESI_BUILD_TESTS=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" "$@"
