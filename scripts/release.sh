#!/usr/bin/env bash
# Makes a release: every file a teacher installs, from one commit, and their checksums, in
# dist/ (or the folder given with --out):
#
#   afairesi-<version>-setup.exe           the Windows installer  } scripts/build-windows.sh, in
#   afairesi-<version>-windows.zip         the Windows program    } a fresh Debian 12 root
#   afairesi_<version>-1~deb12_amd64.deb   the Debian 12 package, in a fresh Debian 12 root
#   afairesi_<version>-1~deb13_amd64.deb   the Debian 13 package, in a fresh Debian 13 root
#   afairesi-<version>.tar.gz              the source (git archive of the commit)
#   SHA256SUMS                             the checksums of the five, for sha256sum -c
#
# The commit is the one checked out (HEAD); what is not committed is not part of the release.
# The version is the project's (CMakeLists.txt), and every date in the files is the commit's
# time (SOURCE_DATE_EPOCH), so that the same commit gives the same bytes wherever and whenever
# it is built (scripts/check-release.sh proves it). Each build runs in a fresh minimal root of
# its Debian release, made as scripts/check-fresh-machine.sh makes them, from a clone of the
# commit at the same place (/root/afairesi); the Windows build's Qt comes from this machine's
# cache (scripts/build-windows.sh builds it there when it is missing). Needs root.
#
#   scripts/release.sh [--out FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/debian-root.sh
. scripts/lib/debian-root.sh
# shellcheck source=scripts/lib/report.sh
. scripts/lib/report.sh

usage() { sed -n '2,20s/^# \{0,1\}//p' "$0"; }

out=dist
while (($#)); do
    case $1 in
        --out)
            [[ -n ${2:-} ]] || { echo "release: --out takes a folder" >&2; exit 2; }
            out=$2
            shift
            ;;
        -h | --help) usage; exit 0 ;;
        *) echo "release: unknown option '$1'" >&2; usage >&2; exit 2 ;;
    esac
    shift
done
if [[ $(id -u) -ne 0 ]]; then
    echo "release: needs root (the builds run in fresh Debian roots, with chroot)" >&2
    exit 1
fi

commit=$(git rev-parse HEAD)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not part of the release; it is made of commit $commit"
fi
version=$(git show "$commit:CMakeLists.txt" | sed -n 's/^project(afairesi VERSION \([0-9.]*\) .*/\1/p')
epoch=$(git log -1 --format=%ct "$commit")
echo "== afairesi $version from commit $commit, dated $(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S UTC')"

scripts/setup-debian.sh debootstrap git
qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/afairesi
mkdir -p "$qt_cache" "$out"
out=$(realpath "$out")
logs=$PWD/build-release
mkdir -p "$logs"

root=
cleanup() {
    if [[ -n $root ]]; then release_debian_root "$root"; fi
}
trap cleanup EXIT

# in_root LOG COMMAND...: runs COMMAND in the clone inside the root, as of the commit's time,
# logging to LOG.
in_root() {
    local log=$1
    shift
    quietly "$log" in_debian_root "$root" env SOURCE_DATE_EPOCH="$epoch" \
        sh -c 'cd /root/afairesi && exec "$@"' sh "$@"
}

# build_in RELEASE: the files made in a fresh root of the Debian RELEASE, copied into $out.
build_in() {
    local release=$1 started=$SECONDS deb
    make_debian_root "$release" "$logs/debootstrap$release.log"
    root=$(mktemp -d /var/tmp/afairesi-release.XXXXXX)
    unpack_debian_root "$release" "$root"
    git clone --quiet --no-hardlinks "$PWD" "$root/root/afairesi"
    git -C "$root/root/afairesi" checkout --quiet --detach "$commit"

    echo "== the Debian $release package"
    in_root "$logs/deb$release.log" scripts/build-deb.sh
    deb=$(tail -n 1 "$logs/deb$release.log")
    cp "$root/root/afairesi/$deb" "$out/"
    echo "   ${deb##*/}"

    if [[ $release == 12 ]]; then
        echo "== the Windows installer and zip"
        # The Qt that the Windows build links in, kept in this machine's cache.
        mkdir -p "$root/root/.cache/afairesi"
        mount --bind "$qt_cache" "$root/root/.cache/afairesi"
        in_root "$logs/windows.log" scripts/build-windows.sh
        cp "$root/root/afairesi/build-windows/afairesi-$version-setup.exe" \
            "$root/root/afairesi/build-windows/afairesi-$version-windows.zip" "$out/"
    fi
    release_debian_root "$root"
    root=
    echo "   made in $((SECONDS - started)) s"
}

rm -f "$out"/afairesi[-_]* "$out/SHA256SUMS"
build_in 12
build_in 13

echo "== the source"
# git archive dates every entry with the commit's time; gzip keeps no name and no time.
git archive --format=tar --prefix="afairesi-$version/" "$commit" |
    gzip -n -9 >"$out/afairesi-$version.tar.gz"

(cd "$out" && sha256sum afairesi[-_]* >SHA256SUMS)
echo "== $out"
(cd "$out" && ls -l afairesi[-_]* SHA256SUMS && cat SHA256SUMS)
