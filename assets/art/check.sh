#!/bin/sh
# Renders all pictures and icons afresh into a scratch folder and checks that
# they are byte for byte the files in the source tree.  Exits 0 if they are.
set -eu

art=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$art/../.." && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT HUP INT TERM

"$art/render.sh" "$tmp"

status=0
files="assets/pictures/snowman1.jpg assets/pictures/snowman2.jpg
assets/pictures/snowman3.jpg assets/pictures/snowman4.jpg
assets/pictures/snowman5.jpg assets/pictures/snowman6.jpg
assets/pictures/car_plain.jpg assets/pictures/car_flaring.jpg
assets/pictures/cover1.jpg assets/pictures/cover2.jpg assets/pictures/cover3.jpg"
for n in 16 32 48 64 128 256; do
    files="$files packaging/icons/hicolor/${n}x${n}/apps/afairesi.png"
done

for f in $files; do
    if [ ! -f "$root/$f" ]; then
        echo "missing: $f (run assets/art/render.sh)" >&2
        status=1
    elif ! cmp -s "$tmp/$f" "$root/$f"; then
        echo "differs from its sources: $f (run assets/art/render.sh)" >&2
        status=1
    fi
done

# Anything rendered that is not listed above is a file nobody checks.
expected=$(for f in $files; do echo "$f"; done)
extra=$(find "$tmp" -type f | sed "s|^$tmp/||" | sort | grep -vxF "$expected" || true)
for f in $extra; do
    echo "rendered but not checked: $f" >&2
    status=1
done

if [ "$status" -eq 0 ]; then
    echo "all pictures and icons match their sources"
fi
exit "$status"
