#!/usr/bin/env python3
"""Compares two screenshots of one window, taken from two builds at the same scale.

    compare_shots.py LAYOUT.h A.ppm B.ppm

Both shots are of the window's inner area (binary PPM). Prints, for every control of the
layout (its box converted from twips), the largest difference of its mean colour between the
two shots, per channel on 0..255: equal places and colours keep it near 0, while text that is
rasterised a little differently moves a mean by a few levels at most. Then the share of all
pixels that differ by more than 48 levels in some channel, and the PSNR of the whole window.
Prints "worst control <name> <difference>" last, for the caller to judge.
"""

import math
import re
import sys

TWIPS_PER_PIXEL = 15


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b'P6' or fields[3] != b'255':
        sys.exit(f'{path}: not an 8-bit binary PPM')
    return int(fields[1]), int(fields[2]), data[pos:]


def controls(layout):
    text = open(layout, encoding='utf-8').read()
    for match in re.finditer(r'\.name = "(\w+)",\s*\.box = \{(-?\d+),\s*(-?\d+),\s*(\d+),\s*(\d+)\}',
                             text):
        row_end = text.index('}', text.index('}', match.end() - 1) + 1)
        if '.visible = false' in text[match.end():row_end] or '.holds =' in text[match.end():row_end]:
            continue  # hidden: nothing of it is on screen
        name = match.group(1)
        left, top, width, height = (int(v) // TWIPS_PER_PIXEL for v in match.groups()[1:])
        yield name, left, top, width, height


def mean(image, left, top, width, height):
    w, h, pixels = image
    left, top = max(left, 0), max(top, 0)
    right, bottom = min(left + width, w), min(top + height, h)
    sums = [0, 0, 0]
    count = 0
    for y in range(top, bottom):
        row = pixels[(y * w + left) * 3:(y * w + right) * 3]
        for c in range(3):
            sums[c] += sum(row[c::3])
        count += right - left
    return [s / max(count, 1) for s in sums]


def main():
    layout, a_path, b_path = sys.argv[1:4]
    a, b = read_ppm(a_path), read_ppm(b_path)
    if a[:2] != b[:2]:
        print(f'sizes differ: {a[0]}x{a[1]} and {b[0]}x{b[1]}')
        print('worst control (window) 255')
        return
    worst = ('', 0.0)
    for name, left, top, width, height in controls(layout):
        ma, mb = mean(a, left, top, width, height), mean(b, left, top, width, height)
        difference = max(abs(x - y) for x, y in zip(ma, mb))
        print(f'  {name:10} {difference:6.2f}')
        if difference >= worst[1]:
            worst = (name, difference)
    pa, pb = a[2], b[2]
    differing = 0
    squares = 0
    for i in range(0, len(pa), 3):
        d = [abs(pa[i + c] - pb[i + c]) for c in range(3)]
        squares += sum(x * x for x in d)
        differing += max(d) > 48
    pixels = len(pa) // 3
    mse = squares / (pixels * 3)
    psnr = float('inf') if mse == 0 else 10 * math.log10(255 * 255 / mse)
    print(f'pixels differing by more than 48 levels: {100 * differing / pixels:.2f} %')
    print(f'PSNR: {psnr:.1f} dB')
    print(f'worst control {worst[0]} {worst[1]:.2f}')


if __name__ == '__main__':
    main()
