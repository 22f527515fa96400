#!/bin/sh
# Renders all pictures and icons afresh into a scratch folder and checks that the files in the
# source tree come from their sources: each must decode to pixels that no eye tells apart from
# the fresh rendering (PSNR of at least 45 dB), so that a point update of librsvg, the fonts or
# libjpeg does not fail the check while a changed drawing does. Exits 0 if all match.
#
#   assets/art/check.sh           decoded pixels, PSNR >= 45 dB (the figure is printed)
#   assets/art/check.sh --exact   the files byte for byte
#
# Needs what render.sh needs.
set -eu

exact=false
case ${1:-} in
    --exact) exact=true ;;
    "") ;;
    *) sed -n '2,10s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
esac

art=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$art/../.." && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT HUP INT TERM

"$art/render.sh" "$tmp/fresh" >/dev/null

# decode FILE OUT: the pixels of a JPEG or PNG picture as a PNM or PAM file.
decode() {
    case $1 in
        *.jpg) djpeg -pnm -outfile "$2" "$1" ;;
        *.png) pngtopam -alphapam "$1" >"$2" ;;
        *.ppm) cp "$1" "$2" ;;
    esac
}

status=0
checked=0
# Every rendered file must be in the tree and match it.
for fresh in $(cd "$tmp/fresh" && find . -type f | sed 's|^\./||' | sort); do
    kept=$root/$fresh
    checked=$((checked + 1))
    if [ ! -f "$kept" ]; then
        echo "missing from the tree: $fresh (run assets/art/render.sh)" >&2
        status=1
    elif $exact; then
        if cmp -s "$tmp/fresh/$fresh" "$kept"; then
            echo "same bytes        $fresh"
        else
            echo "differs from its sources: $fresh (run assets/art/render.sh)" >&2
            status=1
        fi
    else
        decode "$tmp/fresh/$fresh" "$tmp/a"
        decode "$kept" "$tmp/b"
        if figure=$(/usr/bin/python3 "$art/compare.py" "$tmp/a" "$tmp/b"); then
            echo "$figure: $fresh"
        else
            echo "differs from its sources ($figure): $fresh (run assets/art/render.sh)" >&2
            status=1
        fi
    fi
done
# Every picture or icon in the tree must come from a source.
for kept in $(cd "$root" && find assets/pictures packaging/icons/hicolor -type f | sort); do
    if [ ! -f "$tmp/fresh/$kept" ]; then
        echo "in the tree but made by no source: $kept" >&2
        status=1
    fi
done

if [ "$status" -eq 0 ]; then
    echo "all $checked pictures and icons match their sources"
fi
exit "$status"
