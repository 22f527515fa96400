#!/usr/bin/env bash
# Proves the README's two commands on a brand-new minimal Debian 12 and a brand-new minimal
# Debian 13, one after the other: unpacks a fresh root made with `debootstrap --variant=minbase`,
# clones the current commit into it and runs, inside it with chroot, as root:
#
#   scripts/run.sh --version    installs what is missing, builds and starts the program
#   scripts/test.sh             installs what is missing, builds and passes every test
#
# Each minimal root is made once and kept as a tarball under
# ${XDG_CACHE_HOME:-~/.cache}/afairesi/; every run starts from a new copy of it, so nothing of
# an earlier run is left. A root of this machine's release uses this machine's apt sources; a
# root of the other release gets its own suites from the same archive. Needs root, debootstrap
# and about 10 minutes for each release.
#
#   scripts/check-fresh-machine.sh               both releases
#   scripts/check-fresh-machine.sh --release 13  one of them (12 or 13)
#   scripts/check-fresh-machine.sh --rebuild     makes the minimal roots afresh first
#
# Prints a summary line for each release; exits non-zero when a command fails on either, or
# when the check cannot run here.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/lib/debian-root.sh
. scripts/lib/debian-root.sh

usage() { sed -n '2,21s/^# \{0,1\}//p' "$0"; }

rebuild=()
releases=(12 13)
while (($#)); do
    case $1 in
        --rebuild) rebuild=(--rebuild) ;;
        --release)
            if [[ ${2:-} != 1[23] ]]; then
                echo "check-fresh-machine: --release takes 12 or 13" >&2
                exit 2
            fi
            releases=("$2")
            shift
            ;;
        -h | --help) usage; exit 0 ;;
        *) echo "check-fresh-machine: unknown option '$1'" >&2; usage >&2; exit 2 ;;
    esac
    shift
done

if [[ $(id -u) -ne 0 ]]; then
    echo "check-fresh-machine: needs root (debootstrap and chroot); run it as root or with sudo." >&2
    names=${releases[*]}
    echo "check-fresh-machine: NOT CHECKED: the README's commands on a fresh Debian ${names// / and }." >&2
    exit 1
fi

commit=$(git rev-parse HEAD)
if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
    echo "note: uncommitted changes are not part of the check; it clones commit $commit"
fi

scripts/setup-debian.sh debootstrap git

root=
cleanup() {
    if [[ -n $root ]]; then release_debian_root "$root"; fi
}
trap cleanup EXIT

started=$SECONDS
elapsed() { echo "$((SECONDS - started)) s"; }

# in_fresh LOG COMMAND...: runs COMMAND in the clone inside the fresh root, logging to LOG; shows
# the log's end when it fails.
in_fresh() {
    local log=$1
    shift
    if in_debian_root "$root" sh -c 'cd /root/afairesi && exec "$@"' sh "$@" >"$log" 2>&1; then
        return 0
    fi
    tail -n 40 "$log" | sed 's/^/      /'
    echo "      the whole log is $log"
    return 1
}

summary=()
status=0
# check_release RELEASE: the two commands on a fresh minimal Debian RELEASE. Adds its line to the
# summary, and sets status to 1 when either command fails.
check_release() {
    local release=$1 logs=$PWD/build-fresh/debian$1 failed=() version
    started=$SECONDS
    mkdir -p "$logs"
    echo "=== Debian $release"
    if ! make_debian_root "$release" "$logs/debootstrap.log" "${rebuild[@]}"; then
        summary+=("fresh Debian $release: NOT CHECKED: no minimal root ($(elapsed))")
        status=1
        return 0
    fi

    root=$(mktemp -d /var/tmp/afairesi-fresh.XXXXXX)
    unpack_debian_root "$release" "$root"
    echo "== clone of $commit into the fresh root"
    git clone --quiet --no-hardlinks "$PWD" "$root/root/afairesi"
    git -C "$root/root/afairesi" checkout --quiet --detach "$commit"

    echo "== scripts/run.sh --version (fresh Debian $release)"
    if in_fresh "$logs/run.log" scripts/run.sh --version; then
        version=$(tail -n 1 "$logs/run.log")
        if [[ $version == "afairesi "* ]]; then
            echo "ok    scripts/run.sh installed, built and started: '$version' ($(elapsed))"
        else
            echo "FAIL  scripts/run.sh ended with '$version', not the program's version"
            failed+=(scripts/run.sh)
        fi
    else
        echo "FAIL  scripts/run.sh ($(elapsed))"
        failed+=(scripts/run.sh)
    fi

    echo "== scripts/test.sh (fresh Debian $release)"
    if in_fresh "$logs/test.log" scripts/test.sh; then
        echo "ok    scripts/test.sh passed ($(elapsed))"
        grep -E 'tests passed|^packaging:|pictures' "$logs/test.log" | sed 's/^/      /' || true
    else
        echo "FAIL  scripts/test.sh ($(elapsed))"
        failed+=(scripts/test.sh)
    fi

    release_debian_root "$root"
    root=
    if ((${#failed[@]})); then
        summary+=("fresh Debian $release: FAILED: ${failed[*]} (in $(elapsed))")
        status=1
    else
        summary+=("fresh Debian $release: both commands passed in $(elapsed)")
    fi
}

for release in "${releases[@]}"; do
    check_release "$release"
done
echo
printf '%s\n' "${summary[@]}"
((status == 0))
