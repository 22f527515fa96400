#!/usr/bin/env bash
# Proves the README's two commands on a brand-new minimal Debian 12: unpacks a fresh root made
# with `debootstrap --variant=minbase`, clones the current commit into it and runs, inside it
# with chroot, as root:
#
#   scripts/run.sh --version    installs what is missing, builds and starts the program
#   scripts/test.sh             installs what is missing, builds and passes every test
#
# The minimal root is made once and kept as a tarball under
# ${XDG_CACHE_HOME:-~/.cache}/afairesi/; every run starts from a new copy of it, so nothing of
# an earlier run is left. The fresh root uses the same Debian archive as this machine (its apt
# sources and settings are copied in). Needs root, debootstrap and about 8 minutes.
#
#   scripts/check-fresh-machine.sh            the check
#   scripts/check-fresh-machine.sh --rebuild  makes the minimal root afresh first
#
# Exits non-zero when either command fails, or when the check cannot run here.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,17s/^# \{0,1\}//p' "$0"; }

rebuild=false
for arg in "$@"; do
    case $arg in
        --rebuild) rebuild=true ;;
        -h | --help) usage; exit 0 ;;
        *) echo "check-fresh-machine: unknown option '$arg'" >&2; usage >&2; exit 2 ;;
    esac
done

if [[ $(id -u) -ne 0 ]]; then
    echo "check-fresh-machine: needs root (debootstrap and chroot); run it as root or with sudo." >&2
    echo "check-fresh-machine: NOT CHECKED: the README's commands on a fresh Debian 12." >&2
    exit 1
fi

commit=$(git rev-parse HEAD)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not part of the check; it clones commit $commit"
fi

scripts/setup-debian.sh debootstrap git

codename=bookworm
cache=${XDG_CACHE_HOME:-$HOME/.cache}/afairesi
tarball=$cache/debian12-minbase.tar.gz
logs=$PWD/build-fresh
mkdir -p "$cache" "$logs"

started=$SECONDS
elapsed() { echo "$((SECONDS - started)) s"; }

if $rebuild || [[ ! -f $tarball ]]; then
    mirror=${AFAIRESI_DEBIAN_MIRROR:-$(apt-cache policy | awk -v s="$codename/main" '$3 == s { print $2; exit }')}
    mirror=${mirror:-http://deb.debian.org/debian}
    made=$(mktemp -d /var/tmp/afairesi-minbase.XXXXXX)
    echo "== debootstrap --variant=minbase $codename ($mirror), kept as $tarball"
    if ! debootstrap --variant=minbase "$codename" "$made" "$mirror" >"$logs/debootstrap.log" 2>&1; then
        tail -n 30 "$logs/debootstrap.log"
        rm -rf --one-file-system "$made"
        echo "check-fresh-machine: debootstrap failed; the whole log is $logs/debootstrap.log" >&2
        exit 1
    fi
    tar -C "$made" -czf "$tarball.part" .
    mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$made"
    echo "made in $(elapsed)"
fi

root=$(mktemp -d /var/tmp/afairesi-fresh.XXXXXX)
cleanup() {
    local mount
    for mount in "$root/dev/shm" "$root/dev/pts" "$root/proc"; do
        mountpoint -q "$mount" && umount -l "$mount"
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
tar -C "$root" -xzf "$tarball"
mount -t proc proc "$root/proc"
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs tmpfs "$root/dev/shm"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The same archive and apt settings as this machine: a fresh install next to it would use them.
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources \
    /etc/apt/apt.conf.d/*; do
    [[ -f $f ]] && cp "$f" "$root$f"
done

echo "== clone of $commit into the fresh root"
git clone --quiet --no-hardlinks "$PWD" "$root/root/afairesi"
git -C "$root/root/afairesi" checkout --quiet --detach "$commit"

# in_fresh LOG COMMAND...: runs COMMAND in the clone inside the fresh root, as a new user's root
# shell would, logging to LOG; shows the log's end when it fails.
in_fresh() {
    local log=$1
    shift
    if chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb sh -c 'cd /root/afairesi && exec "$@"' sh "$@" \
        >"$log" 2>&1; then
        return 0
    fi
    tail -n 40 "$log" | sed 's/^/      /'
    echo "      the whole log is $log"
    return 1
}

status=0
echo "== scripts/run.sh --version (fresh root)"
if in_fresh "$logs/run.log" scripts/run.sh --version; then
    version=$(tail -n 1 "$logs/run.log")
    if [[ $version == "afairesi "* ]]; then
        echo "ok    scripts/run.sh installed, built and started: '$version' ($(elapsed))"
    else
        echo "FAIL  scripts/run.sh ended with '$version', not the program's version"
        status=1
    fi
else
    echo "FAIL  scripts/run.sh ($(elapsed))"
    status=1
fi

echo "== scripts/test.sh (fresh root)"
if in_fresh "$logs/test.log" scripts/test.sh; then
    echo "ok    scripts/test.sh passed ($(elapsed))"
    grep -E 'tests passed|^packaging:|pictures' "$logs/test.log" | sed 's/^/      /'
else
    echo "FAIL  scripts/test.sh ($(elapsed))"
    status=1
fi

[[ $status -eq 0 ]] && echo "fresh Debian 12: both commands passed in $(elapsed)"
exit "$status"
