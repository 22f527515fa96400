#!/usr/bin/env python3
"""Writes a Windows icon file (.ico) whose images are the given PNG files, stored as they are.

    make_ico.py OUTPUT PNG...

Windows reads PNG images inside an icon at every size (since Vista), and they take about a
third of the room of the uncompressed bitmaps that other tools store below 256 × 256. The
images keep the order given; the same files always give the same bytes.
"""

import struct
import sys


def png_size(data: bytes, name: str) -> tuple[int, int]:
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"make_ico.py: {name} is not a PNG file")
    width, height = struct.unpack(">II", data[16:24])
    if not (1 <= width <= 256 and 1 <= height <= 256):
        sys.exit(f"make_ico.py: {name} is {width} × {height}; an icon's images are at most 256 × 256")
    return width, height


def main() -> None:
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    output, names = sys.argv[1], sys.argv[2:]
    images = []
    for name in names:
        with open(name, "rb") as png:
            data = png.read()
        images.append((png_size(data, name), data))

    header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 (icon), count
    offset = len(header) + 16 * len(images)
    entries, payload = b"", b""
    for (width, height), data in images:
        # 256 is written as 0; no palette; one plane of 32 bits to the pixel.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        payload += data
        offset += len(data)
    with open(output, "wb") as ico:
        ico.write(header + entries + payload)


if __name__ == "__main__":
    main()
