# shellcheck shell=bash
# The tear-down of a check's temporary folder that served as its private XDG_RUNTIME_DIR.
# Sourced.
#
#   remove_runtime_folder DIR
#
# removes DIR with whatever is still mounted below it: the document portal, which a session bus
# starts when the desktop portal is asked, mounts its file system at $XDG_RUNTIME_DIR/doc and
# may hold it after the session has ended, and rm cannot go into it. Each such mount is let go
# (lazily: a portal still running keeps its view until it ends); for up to 10 s, in case
# something still writes there, DIR is removed again. Never fails: what it cannot remove, it
# names and leaves, since a check's verdict does not depend on it.
remove_runtime_folder() {
    local dir mount _
    dir=$(realpath -m "$1")
    for _ in $(seq 20); do
        # Each mount point below DIR (mountinfo's fifth field, its spaces written as \040),
        # the deepest first.
        while IFS= read -r mount; do
            mount=$(printf '%b' "$mount")
            fusermount3 -u -z "$mount" 2>/dev/null || fusermount -u -z "$mount" 2>/dev/null ||
                umount -l "$mount" 2>/dev/null || true
        done < <(awk -v dir="$dir" 'index($5, dir "/") == 1 { print $5 }' /proc/self/mountinfo |
            sort -r)
        rm -rf "$dir" 2>/dev/null && return 0
        sleep 0.5
    done
    echo "$dir could not be removed whole; what is left of it stays there" >&2
    return 0
}
