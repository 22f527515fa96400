#!/usr/bin/env bash
# Checks that afairesi installs properly: builds a release and its Debian package in
# build-package/ (scripts/build-deb.sh), installs the release into a staging folder, validates
# the desktop entry and the AppStream metainfo, and checks what the Debian package for this
# machine's Debian release holds and depends on (on Debian 12
# build-package/afairesi_1.0.0-1~deb12_amd64.deb, on Debian 13 ~deb13).
#
#   scripts/check-packaging.sh           the checks above (a release build: a few minutes)
#   scripts/check-packaging.sh --chroot  also installs the package into a fresh minimal Debian
#                                        of this machine's release, without any build tools,
#                                        and starts the program there (slow; needs root). The
#                                        minimal root is the one scripts/check-fresh-machine.sh
#                                        keeps, made with debootstrap when there is none.
#
# Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/debian-depends.sh
. scripts/lib/debian-depends.sh
# shellcheck source=scripts/lib/debian-root.sh
. scripts/lib/debian-root.sh

usage() { sed -n '2,14s/^# \{0,1\}//p' "$0"; }

with_chroot=false
for arg in "$@"; do
    case $arg in
        --chroot) with_chroot=true ;;
        -h | --help) usage; exit 0 ;;
        *) echo "check-packaging: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done

app_id=org.example.afairesi
build="build-package"
debian_release=$(os_release VERSION_ID)
stage=$PWD/$build/stage

passed=0
failed=0
ok() { echo "ok    $*"; passed=$((passed + 1)); }
fail() { echo "FAIL  $*"; failed=$((failed + 1)); }
# check DESCRIPTION COMMAND...: one check, passed when COMMAND succeeds.
check() {
    local description=$1
    shift
    if "$@"; then ok "$description"; else fail "$description"; fi
}
# shellcheck source=scripts/lib/report.sh
. scripts/lib/report.sh

extra_packages=()
$with_chroot && extra_packages+=(debootstrap)
scripts/setup-debian.sh --tests "${extra_packages[@]}"

# The release build and its package (checked below, after what it installs).
made=$(scripts/build-deb.sh | tee /dev/stderr | tail -n 1)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
echo "version $version"

# Every file the installation must hold, below the prefix's root: one hicolor PNG for each size
# in packaging/icons/hicolor/.
expected=(
    usr/bin/afairesi
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/icons/hicolor/scalable/apps/afairesi.svg
    usr/share/doc/afairesi/copyright
    usr/share/doc/afairesi/COPYING
)
for png in packaging/icons/hicolor/*/apps/afairesi.png; do
    expected+=("usr/share/icons/${png#packaging/icons/}")
done
expected_list=$(printf '%s\n' "${expected[@]}" | sort)

# same_files WHAT LIST: the LIST of files (one a line) is exactly the expected one.
same_files() {
    local what=$1 list=$2 missing extra
    missing=$(comm -23 <(echo "$expected_list") <(echo "$list"))
    extra=$(comm -13 <(echo "$expected_list") <(echo "$list"))
    [[ -z $missing ]] || echo "      missing from $what: ${missing//$'\n'/ }"
    [[ -z $extra ]] || echo "      not expected in $what: ${extra//$'\n'/ }"
    [[ -z $missing && -z $extra ]]
}

echo "== cmake --install into $build/stage/"
rm -rf "$stage"
quietly "$build/install.log" env DESTDIR="$stage" cmake --install "$build"
check "installs exactly the ${#expected[@]} expected files" \
    same_files "the staging folder" "$(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort)"
check "usr/bin/afairesi is executable" test -x "$stage/usr/bin/afairesi"

desktop=$stage/usr/share/applications/$app_id.desktop
metainfo=$stage/usr/share/metainfo/$app_id.metainfo.xml

echo "== desktop-file-validate $app_id.desktop"
validate_desktop() {
    local out status=0
    out=$(desktop-file-validate "$desktop" 2>&1) || status=$?
    [[ -z $out ]] || indent <<<"$out"
    # Hints fail too: one says, for example, that the menus would not list the program.
    [[ $status -eq 0 && -z $out ]]
}
check "desktop entry valid" validate_desktop

echo "== appstreamcli validate --no-net $app_id.metainfo.xml"
validate_metainfo() {
    local out status=0
    out=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || status=$?
    indent <<<"$out"
    [[ $status -eq 0 ]]
}
check "metainfo valid" validate_metainfo

echo "== the files agree with each other"
desktop_key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
xml_text() { grep -oP "<$1>\\K[^<]+" "$metainfo" | head -n 1; }
exec_command=$(desktop_key Exec)
exec_command=${exec_command%% *}
check "desktop Exec '$exec_command' is the installed binary" test -x "$stage/usr/bin/$exec_command"
icon=$(desktop_key Icon)
check "desktop Icon '$icon' is installed as a 48x48 PNG and as an SVG" \
    test -f "$stage/usr/share/icons/hicolor/48x48/apps/$icon.png" -a \
    -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg"
check "metainfo id is $app_id" test "$(xml_text id)" = "$app_id"
launchable=$(grep -oP '<launchable type="desktop-id">\K[^<]+' "$metainfo" || true)
check "metainfo launchable '$launchable' is the installed desktop entry" \
    test -f "$stage/usr/share/applications/${launchable:-none}"
binary=$(xml_text binary)
check "metainfo provides binary '$binary', which is installed" test -x "$stage/usr/bin/${binary:-none}"
release=$(grep -oP '<release [^>]*version="\K[^"]+' "$metainfo" | head -n 1 || true)
check "metainfo's newest release '$release' is the project's version $version" \
    test "$release" = "$version"

# png_size FILE: "WIDTHxHEIGHT" from the PNG header, or nothing if FILE is no PNG.
png_size() {
    local -a b
    read -r -a b < <(od -An -tu1 -w24 -N24 "$1")
    [[ ${b[*]:0:8} == "137 80 78 71 13 10 26 10" ]] || return 0
    echo "$(((b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19]))x$(((b[20] << 24) | (b[21] << 16) | (b[22] << 8) | b[23]))"
}
icons_fit() {
    local png dir size good=0
    for png in "$stage"/usr/share/icons/hicolor/*/apps/afairesi.png; do
        dir=${png%/apps/afairesi.png}
        dir=${dir##*/}
        size=$(png_size "$png")
        [[ $size == "$dir" ]] || { echo "      $dir/apps/afairesi.png is '${size:-not a PNG}'"; good=1; }
    done
    grep -q '<svg' "$stage/usr/share/icons/hicolor/scalable/apps/afairesi.svg" ||
        { echo "      scalable/apps/afairesi.svg is no SVG"; good=1; }
    return $good
}
check "each hicolor PNG has the size of its folder; the scalable icon is an SVG" icons_fit

echo "== the Debian package"
arch=$(dpkg --print-architecture)
# The package is for this release alone, and its version and file name say so.
deb_version=$version-1${debian_release:+~deb$debian_release}
deb=$build/afairesi_${deb_version}_${arch}.deb
if [[ $made != "$deb" || ! -f $deb ]]; then
    fail "cpack made $deb (it made: $made)"
    echo "packaging: $passed passed, $failed failed"
    exit 1
fi
ok "cpack made $deb"
dpkg-deb -I "$deb" control | indent

field() { dpkg-deb -f "$deb" "$1"; }
check "Package is afairesi" test "$(field Package)" = afairesi
check "Version is $deb_version" test "$(field Version)" = "$deb_version"
check "Architecture is $arch" test "$(field Architecture)" = "$arch"
check "Section is education" test "$(field Section)" = education
check "Maintainer is afairesi <afairesi@example.org>" \
    test "$(field Maintainer)" = "afairesi <afairesi@example.org>"
depends=$(field Depends)
# depends_on NAME...: one of the NAMEs is one of the Depends (or of their alternatives), with or
# without a version.
depends_on() {
    local name patterns=()
    for name; do patterns+=(-e "$name"); done
    tr ',|' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | grep -qxF "${patterns[@]}"
}
# Debian 13 renamed Qt's core library with its move to a 64-bit time: libqt6core6t64.
check "Depends on libqt6core6 or libqt6core6t64 (found by dpkg-shlibdeps)" \
    depends_on libqt6core6 libqt6core6t64
for dep in libqt6gui6 libqt6widgets6 libqt6dbus6 libc6 libstdc++6; do
    check "Depends on $dep (found by dpkg-shlibdeps)" depends_on "$dep"
done
run_time=$(debian_depends packaging/debian-depends)
mapfile -t run_time <<<"$run_time"
for dep in "${run_time[@]}"; do
    check "Depends on $dep (packaging/debian-depends)" depends_on "$dep"
done
check "the Depends can be met on this system (apt-get --simulate)" \
    quietly "$build/simulate.log" apt-get install --simulate "$PWD/$deb"

check "the package holds exactly the ${#expected[@]} expected files" \
    same_files "the package" "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)"

deb_root=$PWD/$build/deb-root
rm -rf "$deb_root"
dpkg-deb -x "$deb" "$deb_root"
packed_binary=$deb_root/usr/bin/afairesi
stripped() { ! readelf -S --wide "$packed_binary" | grep -qE ' \.(symtab|debug_[a-z]+) '; }
check "the packed binary is stripped" stripped
check "the packed binary answers --version with 'afairesi $version'" \
    test "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$packed_binary" --version 2>/dev/null)" = "afairesi $version"
# The program runs until it is told to stop; SIGTERM ends it as its end button does, with 0.
check "the packed binary starts (offscreen) and ends on SIGTERM with status 0" \
    quietly "$build/start.log" env QT_QPA_PLATFORM=offscreen timeout --preserve-status 3 "$packed_binary"

if $with_chroot; then
    echo "== a fresh minimal Debian $debian_release without build tools"
    if ! make_debian_root "$debian_release" "$PWD/$build/debootstrap.log"; then
        fail "a minimal Debian $debian_release to install into"
        echo "packaging: $passed passed, $failed failed"
        exit 1
    fi
    root=$(mktemp -d /var/tmp/afairesi-chroot.XXXXXX)
    trap 'release_debian_root "$root"' EXIT
    unpack_debian_root "$debian_release" "$root"
    in_root() { in_debian_root "$root" "$@"; }
    cp "$deb" "$root/tmp/"
    quietly "$build/chroot-update.log" in_root apt-get update
    check "apt-get install --no-install-recommends ./${deb##*/} in the fresh system" \
        quietly "$build/chroot-install.log" in_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "/tmp/${deb##*/}"
    grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$build/chroot-install.log" | indent
    no_build_tools() { ! in_root sh -c 'command -v cmake || command -v c++ || command -v g++ || command -v dpkg-shlibdeps'; }
    check "the fresh system has no build tools" no_build_tools
    all_resolved() {
        local file unresolved
        unresolved=$(for file in "$root"/usr/bin/afairesi "$root"/usr/lib/*/qt6/plugins/platforms/*.so \
            "$root"/usr/lib/*/qt6/plugins/imageformats/*.so; do
            file=${file#"$root"}
            in_root ldd "$file" | sed -n "s|^|$file: |; /not found/p"
        done)
        [[ -z $unresolved ]] || indent <<<"$unresolved"
        [[ -z $unresolved ]]
    }
    check "the binary and Qt's platform and image plugins find all their libraries" all_resolved
    # Liberation Sans 2 lies in liberation2/ on Debian 12 and in liberation/ on Debian 13.
    fonts_there() {
        ls "$root"/usr/share/fonts/*/urw-base35/P052-Roman.* \
            "$root"/usr/share/fonts/*/urw-base35/Z003-MediumItalic.* \
            "$root"/usr/share/fonts/truetype/liberation*/LiberationSans-Regular.ttf >/dev/null
    }
    check "the fonts P052, Z003 and Liberation Sans are installed" fonts_there
    check "afairesi --version in the fresh system" \
        test "$(in_root afairesi --version 2>/dev/null)" = "afairesi $version"
    check "afairesi starts in the fresh system (offscreen) and ends on SIGTERM" \
        quietly "$build/chroot-start.log" in_root env QT_QPA_PLATFORM=offscreen timeout --preserve-status 3 afairesi
    # Last, as it brings more libraries: the X11 platform plugin on a virtual X server.
    quietly "$build/chroot-xvfb.log" in_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends xvfb xauth
    check "afairesi starts in the fresh system on X11 (Xvfb) and ends on SIGTERM" \
        quietly "$build/chroot-start-xcb.log" in_root xvfb-run -a timeout --preserve-status 5 afairesi
fi

echo "packaging: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
