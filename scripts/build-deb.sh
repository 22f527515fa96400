#!/usr/bin/env bash
# Builds the Debian package for this machine's Debian release, with CPack, in build-package/: a
# release build, installed under /usr, stripped. On Debian 12 it is
# build-package/afairesi_<version>-1~deb12_amd64.deb, on Debian 13 ~deb13; its path is the last
# line printed. With SOURCE_DATE_EPOCH set, every time stamp in the package is that time, and
# the same source gives the same bytes (scripts/release.sh). Installs what it needs first.
#
#   scripts/build-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build="build-package"

# shellcheck source=scripts/lib/report.sh
. scripts/lib/report.sh

# dpkg-shlibdeps (dpkg-dev) and file find what the program's libraries need.
scripts/setup-debian.sh dpkg-dev file
echo "== release build in $build/"
mkdir -p "$build"
# No path of this machine's goes into the program, and the built-in files carry the source's
# date where one is set (rcc).
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH; fi
quietly "$build/configure.log" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAFAIRESI_BUILD_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$PWD=."
quietly "$build/build.log" cmake --build "$build" -j"$(nproc)"
echo "== cpack -G DEB"
rm -f "$build"/afairesi_*.deb
quietly "$build/cpack.log" cpack -G DEB -B "$PWD/$build" --config "$build/CPackConfig.cmake"
debs=("$build"/afairesi_*.deb)
if [[ ${#debs[@]} -ne 1 || ! -f ${debs[0]} ]]; then
    echo "cpack made no single package in $build/" >&2
    exit 1
fi
echo "${debs[0]}"
