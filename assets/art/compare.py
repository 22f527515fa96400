#!/usr/bin/python3
"""Compares two pictures by their decoded pixels.

    compare.py A B [MIN_PSNR]

A and B are binary PNM or PAM files (P5, P6 or P7) of the same size and depth, as djpeg and
pngtopam write them. Prints the peak signal-to-noise ratio over all channels and the largest
difference of one channel, and exits 0 when the PSNR is at least MIN_PSNR dB (45 unless given):
at 45 dB no eye tells the two apart.
"""
import math
import sys


def read_netpbm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic = data[:2]
    if magic == b"P7":
        end = data.index(b"ENDHDR\n") + len(b"ENDHDR\n")
        fields = dict(
            line.split(b" ", 1) for line in data[3 : end - len(b"ENDHDR\n")].split(b"\n") if b" " in line
        )
        width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
        depth, maxval = int(fields[b"DEPTH"]), int(fields[b"MAXVAL"])
        return (width, height, depth, maxval), data[end:]
    if magic not in (b"P5", b"P6"):
        raise ValueError(f"{path}: not a binary PNM or PAM file")
    # Header: magic, width, height, maxval, separated by blanks (no comments from our tools).
    tokens, pos = [], 2
    while len(tokens) < 3:
        while data[pos : pos + 1].isspace():
            pos += 1
        start = pos
        while not data[pos : pos + 1].isspace():
            pos += 1
        tokens.append(int(data[start:pos]))
    pos += 1
    width, height, maxval = tokens
    return (width, height, 1 if magic == b"P5" else 3, maxval), data[pos:]


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    min_psnr = float(sys.argv[3]) if len(sys.argv) == 4 else 45.0
    shape_a, pixels_a = read_netpbm(sys.argv[1])
    shape_b, pixels_b = read_netpbm(sys.argv[2])
    if shape_a != shape_b or shape_a[3] != 255 or len(pixels_a) != len(pixels_b):
        print(f"shapes differ: {shape_a} and {shape_b}")
        sys.exit(1)
    squares, largest = 0, 0
    for a, b in zip(pixels_a, pixels_b):
        d = a - b if a > b else b - a
        squares += d * d
        if d > largest:
            largest = d
    if squares == 0:
        print("identical pixels")
        return
    psnr = 10 * math.log10(255 * 255 * len(pixels_a) / squares)
    print(f"PSNR {psnr:.1f} dB, largest difference {largest} levels")
    sys.exit(0 if psnr >= min_psnr else 1)


if __name__ == "__main__":
    main()
