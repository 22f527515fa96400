#!/usr/bin/env bash
# Builds the program for 64-bit Windows on Debian 12: build-windows/afairesi.exe (one static
# executable with everything built in), afairesi-<version>-windows.zip and the installer
# afairesi-<version>-setup.exe, all in build-windows/.
#
# Qt is cross-compiled once from Debian's own source package of it (the same version and
# patches as the Qt the Linux build uses, whose moc, rcc and uic the cross build runs) into
# ~/.cache/afairesi/qt-<version>-mingw-static; later runs reuse it and take seconds.
#
#   scripts/build-windows.sh            the exe, the zip and the installer
#   scripts/build-windows.sh --packages only install the packages the cross build needs
#   scripts/build-windows.sh --qt       only Qt, into the cache
#   scripts/build-windows.sh --tests    also the test programs, in build-windows-tests/, which
#                                       ctest there runs under Wine (scripts/test-windows.sh)
#   scripts/build-windows.sh --bench    also the benchmarks and the floor program, in
#                                       build-windows-bench/ (bench/windows.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/setup-debian.sh g++-mingw-w64-x86-64-posix mingw-w64-tools mingw-w64-x86-64-dev \
    dpkg-dev ninja-build nsis zip fontconfig imagemagick fonttools python3
[[ ${1-} == --packages ]] && exit 0

jobs=$(nproc)
qt_deb_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_version=${qt_deb_version%%+*}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/afairesi
qt_prefix=$cache/qt-$qt_version-mingw-static
toolchain=$root/packaging/windows/mingw-w64.cmake

# Qt for Windows: static, without OpenGL (the windows draw with the raster engine), and without
# what the program does not use (it draws with Fusion, reads JPEG and PPM pictures, and asks no
# file's type), compiled with precompiled headers, which shorten the first build. Debian's
# source has no Wacom tablet interface, so tablet events are off. The program draws text with
# FreeType (platform/windows/fonts.cpp), so DirectWrite is off too; Qt 6.4 builds its
# DirectWrite font database only with Direct2D, yet its Windows plugin calls it whenever
# DirectWrite is on.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DBUILD_WITH_PCH=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no
    -DFEATURE_opengl=OFF
    -DFEATURE_vulkan=OFF
    -DFEATURE_direct2d=OFF
    -DFEATURE_directwrite=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_optimize_size=ON
    -DFEATURE_gc_binaries=ON
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    -DFEATURE_mimetype_database=OFF
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_textodfwriter=OFF
    -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)
# The cache holds the Debian version and the options it was built with; other ones build anew.
qt_stamp="$qt_deb_version $(printf '%s\n' "${qt_options[@]}" "$(cat "$toolchain")" | sha256sum | cut -c1-16)"

build_qt() {
    local work=$cache/qt-$qt_version-mingw-work
    rm -rf "$work"
    mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"

    # apt-get source needs deb-src entries. They are made from the system's own entries in a
    # private list with a private state folder, so that the system's apt is left as it was.
    local apt=$work/apt
    : >"$apt/sources.list"
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
    fi
    local parts=/etc/apt/sources.list.d/debian.sources
    if [[ -f $parts ]]; then
        sed 's/^Types:.*/Types: deb-src/' "$parts" >"$apt/sources.list.d/${parts##*/}"
    fi
    local apt_options=(-o Dir::Etc::SourceList="$apt/sources.list"
        -o Dir::Etc::SourceParts="$apt/sources.list.d"
        -o Dir::State::Lists="$apt/lists"
        -o Dir::Cache="$apt/cache"
        -o APT::Sandbox::User="$(id -un)")
    echo "== Qt $qt_deb_version: the source, from Debian"
    apt-get "${apt_options[@]}" update -qq
    (cd "$work" && apt-get "${apt_options[@]}" source -qq "qt6-base=$qt_deb_version" >/dev/null)
    local source
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')

    echo "== Qt $qt_version for Windows: configure and compile (niced; the first time only)"
    nice -n 19 cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        "${qt_options[@]}" >"$work/configure.log"
    nice -n 19 cmake --build "$work/build" -j"$jobs"
    rm -rf "$qt_prefix"
    cmake --install "$work/build" >/dev/null
    echo "$qt_stamp" >"$qt_prefix/afairesi-stamp"
    rm -rf "$work"
}

if [[ ! -f $qt_prefix/afairesi-stamp || $(cat "$qt_prefix/afairesi-stamp") != "$qt_stamp" ]]; then
    build_qt
fi
[[ ${1-} == --qt ]] && exit 0

# --- The program ------------------------------------------------------------------------------

# configure FOLDER OPTION...: a Windows build folder. Only what the program uses is kept
# (sections it never reaches are dropped), and the GCC and C++ run-times are linked in, so that
# it needs only Windows' own DLLs. The same source makes the same bytes: no path of this
# machine's goes in, the files carry no time of the build (--no-insert-timestamp), and the
# built-in files carry the source's date where one is set (SOURCE_DATE_EPOCH, for rcc).
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH; fi
configure() {
    local folder=$1
    shift
    mkdir -p "$folder"
    cmake -S . -B "$folder" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_CXX_FLAGS="-ffunction-sections -fdata-sections -ffile-prefix-map=$root=." \
        -DCMAKE_EXE_LINKER_FLAGS="-static -Wl,--gc-sections -Wl,--no-insert-timestamp" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >"$folder/configure.log"
}

build="build-windows"
echo "== afairesi for Windows in $build/"
# Stripped as it is linked: strip would give it the time of stripping.
configure "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DAFAIRESI_BUILD_TESTS=OFF \
    -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL=-s
cmake --build "$build" -j"$jobs" --target afairesi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
cp "$build/app/afairesi.exe" "$build/afairesi.exe"

# The texts beside the program, with Windows' line ends so that every editor shows them.
package=$build/package
rm -rf "$package"
mkdir -p "$package"
cp "$build/afairesi.exe" "$package/"
sed 's/$/\r/' COPYING >"$package/COPYING.txt"
sed 's/$/\r/' packaging/windows/THIRD-PARTY.txt >"$package/THIRD-PARTY.txt"

zip=$build/afairesi-$version-windows.zip
rm -f "$zip"
# The zip's entries, in this order, with the source's date where one is set (or the date of the
# build), and nothing of this machine's (-X: no owners, no extra times).
if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then touch -d "@$SOURCE_DATE_EPOCH" "$package"/*; fi
(cd "$package" && TZ=UTC zip -q -X -9 "$root/$zip" afairesi.exe COPYING.txt THIRD-PARTY.txt)

# The installer's picture: the finished snowman, cut to the welcome page's 164 × 314.
picture=$build/installer-picture.bmp
convert assets/pictures/snowman6.jpg -crop 154x295+108+0 +repage -resize '164x314!' \
    -type TrueColor "BMP3:$picture"

installer=$build/afairesi-$version-setup.exe
makensis -V2 -INPUTCHARSET UTF8 -DPRODUCT="$(realpath "$build/product.nsh")" \
    -DPACKAGE="$(realpath "$package")" -DICON="$(realpath "$build/afairesi.ico")" \
    -DPICTURE="$(realpath "$picture")" -DOUTFILE="$(realpath -m "$installer")" \
    packaging/windows/installer.nsi

for file in "$build/afairesi.exe" "$zip" "$installer"; do
    printf '%-44s %6.1f MiB\n' "$file" "$(stat -c %s "$file" | awk '{print $1 / 1048576}')"
done

case ${1-} in
--tests)
    # The test programs as the program is built, run by ctest through Wine.
    echo "== the test programs for Windows in build-windows-tests/"
    configure build-windows-tests -DCMAKE_BUILD_TYPE=MinSizeRel -DAFAIRESI_BUILD_TESTS=ON \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-test-runner.sh"
    cmake --build build-windows-tests -j"$jobs"
    ;;
--bench)
    echo "== the benchmarks for Windows in build-windows-bench/"
    configure build-windows-bench -DCMAKE_BUILD_TYPE=MinSizeRel -DAFAIRESI_BUILD_TESTS=OFF \
        -DAFAIRESI_BUILD_BENCH=ON
    cmake --build build-windows-bench -j"$jobs" --target bench-measure bench-floor
    ;;
esac
