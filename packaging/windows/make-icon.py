#!/usr/bin/env python3
"""make-icon.py OUT.ico IN.png...: a Windows icon of the given PNG pictures.

Each picture is stored as the PNG it is, as Windows (since Vista) reads
them: a 256-pixel picture takes a few kilobytes instead of the quarter of a
megabyte of an uncompressed bitmap.
"""
import struct
import sys


def png_size(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        raise SystemExit("not a PNG picture")
    return struct.unpack(">II", data[16:24])


def main():
    out, pictures = sys.argv[1], [open(name, "rb").read() for name in sys.argv[2:]]
    header = struct.pack("<HHH", 0, 1, len(pictures))
    offset = len(header) + 16 * len(pictures)
    entries, images = b"", b""
    for data in pictures:
        width, height = png_size(data)
        if width > 256 or height > 256:
            raise SystemExit("a picture of an icon is at most 256 pixels wide and high")
        # 256 is written as 0; 32 bits per pixel, one plane.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32,
                               len(data), offset + len(images))
        images += data
    with open(out, "wb") as f:
        f.write(header + entries + images)


if __name__ == "__main__":
    main()
