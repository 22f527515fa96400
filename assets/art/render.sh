#!/bin/sh
# Renders every picture and icon of afairesi from the sources in this folder.
#
#   assets/art/render.sh          writes into the source tree
#   assets/art/render.sh DIR      writes the same files under DIR instead
#                                 (DIR/assets/pictures/..., DIR/packaging/icons/...)
#
# Needs: python3, librsvg2-bin, netpbm, libjpeg-turbo-progs, fonts-urw-base35.
set -eu

art=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$art/../.." && pwd)
dest=${1:-$root}

pictures=$dest/assets/pictures
icons=$dest/packaging/icons/hicolor
mkdir -p "$pictures"

# Same results whatever the caller's locale.
LC_ALL=C
export LC_ALL

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT HUP INT TERM

/usr/bin/python3 "$art/make_svgs.py" "$work"

# JPEG quality for each picture, as "luminance,chrominance": all eleven
# together must stay under 205,000 bytes.  The covers, with their lettering,
# get the most; the colour planes are halved anyway (4:2:0) and need less.
quality() {
    case $1 in
        snowman*) echo 78,60 ;;
        car_*) echo 85,65 ;;
        cover*) echo 79,60 ;;
    esac
}

# The size, in pixels, of the display image that shows each picture at the normal scale
# (Image1, Image8 and c in the window layouts): each picture is also kept at exactly that size,
# ready to be shown without decoding a JPEG or scaling.
display_size() {
    case $1 in
        snowman*) echo 177 129 ;;
        car_*) echo 201 49 ;;
        cover*) echo 225 281 ;;
    esac
}

mkdir -p "$pictures/1x"
for svg in "$work"/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert --background-color=white -o "$work/$name.png" "$svg"
    pngtopnm "$work/$name.png" >"$work/$name.ppm"
    # Baseline JPEG, 4:2:0, optimised Huffman tables and no comments.
    cjpeg -quality "$(quality "$name")" -sample 2x2 -baseline -optimize \
        -dct int -outfile "$pictures/$name.jpg" "$work/$name.ppm"
    # At its display size: the full drawing reduced by pixel mixing (each pixel the average of
    # the area it covers), as the program's smooth scaling would reduce it, kept as a binary
    # PPM (the build compresses it).
    size=$(display_size "$name")
    pamscale -xsize "${size% *}" -ysize "${size#* }" "$work/$name.ppm" >"$pictures/1x/$name.ppm"
done

# The application icon: the big drawing for 32 px and up, a drawing made
# pixel by pixel for 16 px.
for n in 16 32 48 64 128 256; do
    mkdir -p "$icons/${n}x${n}/apps"
    if [ "$n" -eq 16 ]; then
        src=$art/icon-16.svg
    else
        src=$root/packaging/icons/afairesi.svg
    fi
    rsvg-convert -w "$n" -h "$n" -o "$icons/${n}x${n}/apps/afairesi.png" "$src"
done
