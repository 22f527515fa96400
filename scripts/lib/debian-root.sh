# shellcheck shell=bash
# Brand-new minimal Debian systems for the checks that must start from nothing: a root made with
# `debootstrap --variant=minbase` once per release, kept as a tarball under
# ${XDG_CACHE_HOME:-~/.cache}/afairesi/ (debian12-minbase.tar.gz, debian13-minbase.tar.gz), and
# unpacked afresh for every check, so that nothing of an earlier check is left. Sourced by
# scripts/check-fresh-machine.sh and scripts/check-packaging.sh; everything here needs root.
#
# A root of this machine's own release installs from the same archive as this machine (its apt
# sources are copied in); a root of another release gets that release's own suites (main,
# -updates, -security) from the same servers. This machine's own apt settings hold for both.

# os_release KEY: a value of /etc/os-release (VERSION_ID, VERSION_CODENAME ...).
os_release() { sed -n "s/^$1=//p" /etc/os-release | tr -d "\"'"; }

# debian_codename RELEASE: the codename of a Debian release the checks know (12 or 13).
debian_codename() {
    case $1 in
        12) echo bookworm ;;
        13) echo trixie ;;
        *)
            echo "no minimal Debian $1 here: the releases are 12 and 13" >&2
            return 1
            ;;
    esac
}

# archive_of SUITE: the server this machine installs SUITE's main component from, if any.
archive_of() { apt-cache policy | awk -v s="$1/main" '$3 == s { print $2; exit }'; }

# The archive and its security archive that every root installs from: this machine's own
# (or AFAIRESI_DEBIAN_MIRROR), else deb.debian.org.
debian_mirror() {
    local mirror=${AFAIRESI_DEBIAN_MIRROR:-$(archive_of "$(os_release VERSION_CODENAME)")}
    echo "${mirror:-http://deb.debian.org/debian}"
}
debian_security_mirror() {
    local mirror
    mirror=$(archive_of "$(os_release VERSION_CODENAME)-security")
    echo "${mirror:-http://deb.debian.org/debian-security}"
}

# debian_root_tarball RELEASE: where the minimal RELEASE is kept.
debian_root_tarball() {
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/afairesi/debian$1-minbase.tar.gz"
}

# make_debian_root RELEASE LOG [--rebuild]: makes the minimal RELEASE with debootstrap unless it
# is kept already (--rebuild: makes it afresh anyway), logging to LOG.
make_debian_root() {
    local release=$1 log=$2 rebuild=${3:-} codename mirror tarball made started=$SECONDS
    codename=$(debian_codename "$release") || return 1
    tarball=$(debian_root_tarball "$release")
    [[ -f $tarball && $rebuild != --rebuild ]] && return 0
    mirror=$(debian_mirror)
    mkdir -p "${tarball%/*}"
    made=$(mktemp -d /var/tmp/afairesi-minbase.XXXXXX)
    echo "== debootstrap --variant=minbase $codename ($mirror), kept as $tarball"
    if ! debootstrap --variant=minbase "$codename" "$made" "$mirror" >"$log" 2>&1; then
        tail -n 30 "$log" | sed 's/^/      /'
        rm -rf --one-file-system "$made"
        echo "debootstrap of Debian $release failed; the whole log is $log" >&2
        return 1
    fi
    if ! tar -C "$made" -czf "$tarball.part" . || ! mv "$tarball.part" "$tarball"; then
        rm -rf --one-file-system "$made" "$tarball.part"
        echo "the minimal Debian $release could not be kept as $tarball" >&2
        return 1
    fi
    rm -rf --one-file-system "$made"
    echo "made in $((SECONDS - started)) s"
}

# unpack_debian_root RELEASE ROOT: a new copy of the minimal RELEASE in the empty folder ROOT,
# with /proc, /dev/pts and /dev/shm mounted, this machine's name servers, and apt set up.
# release_debian_root ROOT undoes it.
unpack_debian_root() {
    local release=$1 root=$2 codename file
    codename=$(debian_codename "$release") || return 1
    tar -C "$root" -xzf "$(debian_root_tarball "$release")"
    mount -t proc proc "$root/proc"
    mkdir -p "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mount -t tmpfs tmpfs "$root/dev/shm"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # This machine's own apt settings (a proxy, for example), but none that a package brings:
    # the root's packages bring their own, and a copy from another release would make dpkg ask
    # which one to keep.
    for file in /etc/apt/apt.conf.d/*; do
        if [[ -f $file ]] && ! dpkg-query -S "$file" >/dev/null 2>&1; then
            cp "$file" "$root$file"
        fi
    done
    rm -f "$root/etc/apt/sources.list"
    if [[ $release == "$(os_release VERSION_ID)" ]]; then
        # A fresh install next to this machine would use the same archive.
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
            /etc/apt/sources.list.d/*.sources; do
            if [[ -f $file ]]; then cp "$file" "$root$file"; fi
        done
    else
        cat >"$root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $(debian_mirror)
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $(debian_security_mirror)
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    fi
}
release_debian_root() {
    local root=$1 mount
    # Every mount inside the root, the deepest first: the three above and any other a script
    # made (a folder of this machine's bound in, which must never be removed with the root).
    root=$(realpath "$root")
    while read -r mount; do
        umount -l "$mount"
    done < <(findmnt -rn -o TARGET | awk -v r="$root/" 'index($0, r) == 1' | sort -r)
    if [[ -n $(findmnt -rn -o TARGET | awk -v r="$root/" 'index($0, r) == 1') ]]; then
        echo "the root $root still has mounts; it is left in place" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}

# in_debian_root ROOT COMMAND...: runs COMMAND inside ROOT as a new user's root shell would,
# with nothing of the caller's environment.
in_debian_root() {
    local root=$1
    shift
    chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 TERM=dumb "$@"
}
