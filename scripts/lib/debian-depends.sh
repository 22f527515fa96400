# shellcheck shell=bash
# The packages of packaging/debian-depends for the Debian release this machine runs. Sourced.

# debian_depends FILE: the names of FILE's packages for this release, one a line. A machine
# without a release number (testing, unstable) counts as later than every release named.
debian_depends() {
    local release line name bound limit rest
    release=$(sed -n 's/^VERSION_ID=//p' /etc/os-release | tr -d "\"'")
    release=${release%%.*}
    while IFS= read -r line; do
        read -r name bound limit rest <<<"${line%%#*}"
        [[ -n $name ]] || continue
        if [[ -n $rest || ($bound != "" && ! $limit =~ ^[0-9]+$) ]]; then
            echo "debian_depends: no package line in $1: '$line'" >&2
            return 1
        fi
        case $bound in
            "") echo "$name" ;;
            from) if [[ -z $release ]] || ((release >= limit)); then echo "$name"; fi ;;
            until) if [[ -n $release ]] && ((release <= limit)); then echo "$name"; fi ;;
            *)
                echo "debian_depends: no package line in $1: '$line'" >&2
                return 1
                ;;
        esac
    done <"$1"
}
