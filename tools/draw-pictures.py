#!/usr/bin/env python3
"""Draws the game's pictures as pixel art and writes them as XPM files.

Each picture is a list of simple shapes in a 32 x 32 design space, painted
in order (later shapes over earlier ones). Every pixel takes the colour of
the last shape that covers its centre, so the result is crisp, with no
smoothing, and the same description gives the 16, 32 and 64 pixel files.

Run it from the repository root after changing a picture:
    python3 tools/draw-pictures.py src/ui/pictures data/icons
It also writes the window icon as PNG files for the desktop's icon theme.
"""
import math
import struct
import sys
import zlib
from pathlib import Path

# A palette of at most 16 colours per picture keeps the classic look.
COLOURS = {
    "black": "#000000", "white": "#FFFFFF", "red": "#E00000", "darkred": "#800000",
    "blue": "#0000E0", "navy": "#000080", "grey": "#808080", "lightgrey": "#C0C0C0",
    "yellow": "#FFFF00", "brown": "#804000", "teal": "#008080", "skin": "#FFC080",
    "green": "#008000", "lightblue": "#A0E0FF", "darkgrey": "#404040", "orange": "#FF8000",
}


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in ** 2 < (x - cx) ** 2 + (y - cy) ** 2 <= r_out ** 2


def segment(x0, y0, x1, y1, width):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy
        t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return math.hypot(x - px, y - py) <= width / 2.0
    return inside


def polygon(*points):
    def inside(x, y):
        result = False
        n = len(points)
        for i in range(n):
            (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
            if (ya > y) != (yb > y) and x < (xb - xa) * (y - ya) / (yb - ya) + xa:
                result = not result
        return result
    return inside


def frame(x0, y0, x1, y1, width):
    outer, inner = rect(x0, y0, x1, y1), rect(x0 + width, y0 + width, x1 - width, y1 - width)
    return lambda x, y: outer(x, y) and not inner(x, y)


PICTURES = {
    # A red disc with a white diagonal cross.
    "ende": [
        ("darkred", ellipse(16, 16, 15, 15)),
        ("red", ellipse(16, 16, 13.5, 13.5)),
        ("white", segment(10, 10, 22, 22, 4)),
        ("white", segment(22, 10, 10, 22, 4)),
    ],
    # A white speech bubble with a blue lower-case i.
    "info": [
        ("darkgrey", polygon((8, 22), (6, 31), (16, 24))),
        ("darkgrey", ellipse(16, 13.5, 15, 12)),
        ("white", polygon((9, 21), (8, 28.5), (15, 23))),
        ("white", ellipse(16, 13.5, 13.5, 10.5)),
        ("blue", ellipse(16, 6.5, 2.2, 2.2)),
        ("blue", rect(14, 10, 18, 20)),
        ("blue", rect(12.5, 10, 18, 12)),
        ("blue", rect(12.5, 18.5, 19.5, 20.5)),
    ],
    # A squeegee wiping across a blue-framed white board: smears to the left
    # of the blade, clean board behind it.
    "neu": [
        ("blue", rect(1, 4, 31, 27)),
        ("white", rect(3, 6, 29, 25)),
        ("grey", segment(5, 9, 10, 9, 1.5)),
        ("lightgrey", segment(5, 12.5, 9, 12.5, 1.5)),
        ("grey", segment(6, 16, 10, 16, 1.5)),
        ("lightgrey", segment(5, 19.5, 9.5, 19.5, 1.5)),
        ("grey", segment(6, 22.5, 9, 22.5, 1.5)),
        ("black", rect(11, 8, 13, 24)),
        ("darkgrey", rect(13, 9, 15.5, 23)),
        ("brown", segment(15, 16, 28.5, 29.5, 3)),
    ],
    # A sheet of paper with a magnifying glass over it.
    "tipp": [
        ("darkgrey", polygon((5, 2), (21, 2), (27, 8), (27, 30), (5, 30))),
        ("white", polygon((6, 3), (20.5, 3), (26, 8.5), (26, 29), (6, 29))),
        ("lightgrey", polygon((20, 3), (26, 9), (20, 9))),
        ("grey", segment(9, 8, 17, 8, 1)),
        ("grey", segment(9, 12, 23, 12, 1)),
        ("grey", segment(9, 16, 23, 16, 1)),
        ("grey", segment(9, 20, 23, 20, 1)),
        ("grey", segment(9, 24, 20, 24, 1)),
        ("brown", segment(20, 21, 29, 30, 4)),
        ("lightblue", ellipse(14.5, 15.5, 7, 7)),
        ("white", ellipse(12.5, 13.5, 2, 2)),
        ("darkgrey", ring(14.5, 15.5, 8.5, 6.5)),
    ],
    # A teacher pointing at a teal chalkboard with tally marks.
    "liste": [
        ("brown", rect(11, 2, 31, 22)),
        ("teal", rect(13, 4, 29, 20)),
        ("white", segment(16, 7, 16, 16, 1.2)),
        ("white", segment(19, 7, 19, 16, 1.2)),
        ("white", segment(22, 7, 22, 16, 1.2)),
        ("white", segment(25, 7, 25, 16, 1.2)),
        ("white", segment(14.5, 14, 27, 9, 1.2)),
        ("skin", ellipse(6, 9, 3.3, 3.6)),
        ("darkgrey", polygon((2.5, 8), (3, 5.5), (6, 4.5), (9, 5.5), (9.5, 8), (8, 6.5), (4, 6.5))),
        ("red", polygon((2, 14), (10, 14), (11, 24), (1, 24))),
        ("red", segment(9, 15, 13, 12, 2.5)),
        ("brown", segment(12, 12.5, 20, 7.5, 1.2)),
        ("navy", rect(2.5, 24, 5.5, 31)),
        ("navy", rect(6.5, 24, 9.5, 31)),
        ("skin", ellipse(13, 12.2, 1.5, 1.5)),
    ],
    # A dark-red gallows from whose arm a yellow sign with a black A hangs.
    "zarmek": [
        ("darkred", rect(3, 1, 7, 31)),
        ("darkred", rect(3, 1, 28, 5)),
        ("darkred", rect(1, 28, 14, 31)),
        ("darkred", segment(5, 12, 14, 3, 2.5)),
        ("black", segment(20, 5, 20, 10, 1.2)),
        ("black", segment(25, 5, 25, 10, 1.2)),
        ("black", rect(15, 10, 31, 27)),
        ("yellow", rect(16, 11, 30, 26)),
        ("black", segment(19.5, 24, 23, 13, 2.4)),
        ("black", segment(23, 13, 26.5, 24, 2.4)),
        ("black", segment(20.5, 20, 25.5, 20, 2)),
    ],
    # A yellow signboard on a post, bearing a red tick.
    "haken": [
        ("brown", rect(14, 18, 18, 32)),
        ("black", rect(2, 2, 30, 20)),
        ("yellow", rect(3, 3, 29, 19)),
        ("red", segment(8, 11, 13, 16, 3.2)),
        ("red", segment(13, 16, 24, 5, 3.2)),
    ],
}

# Which files each picture is written as: (file suffix, pixel size).
SIZES = {
    "ende": [("", 32), ("16", 16), ("@2x", 64), ("16@2x", 32)],
    "info": [("", 32), ("16", 16), ("@2x", 64), ("16@2x", 32)],
    "neu": [("", 32), ("@2x", 64)],
    "tipp": [("", 32), ("@2x", 64)],
    "liste": [("", 32), ("@2x", 64)],
    "zarmek": [("", 32), ("16", 16), ("@2x", 64)],
    "haken": [("", 32), ("@2x", 64)],
}

SYMBOLS = ".abcdefghijklmnopqrstuvwxyz"


def render(shapes, size):
    scale = 32.0 / size
    pixels = []
    for row in range(size):
        line = []
        for col in range(size):
            x, y = (col + 0.5) * scale, (row + 0.5) * scale
            colour = None
            for name, inside in shapes:
                if inside(x, y):
                    colour = name
            line.append(colour)
        pixels.append(line)
    return pixels


def to_xpm(name, pixels):
    used = sorted({c for line in pixels for c in line if c is not None})
    assert len(used) <= 15, f"{name}: more than 16 colours"
    symbol = {None: "."}
    for i, colour in enumerate(used):
        symbol[colour] = SYMBOLS[i + 1]
    size = len(pixels)
    out = ["/* XPM */", f"static const char *{name.replace('@', '_')}[] = {{",
           f'"{size} {size} {len(used) + 1} 1",', '". c None",']
    out += [f'"{symbol[c]} c {COLOURS[c]}",' for c in used]
    rows = ['"' + "".join(symbol[c] for c in line) + '"' for line in pixels]
    out += [r + "," for r in rows[:-1]] + [rows[-1], "};", ""]
    return "\n".join(out)


def to_png(pixels):
    """The picture as an RGBA PNG, for the desktop's icon theme."""
    size = len(pixels)
    raw = b""
    for line in pixels:
        raw += b"\0"
        for c in line:
            raw += bytes.fromhex(COLOURS[c][1:]) + b"\xff" if c else b"\0\0\0\0"

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The window icon also goes into the desktop's icon theme.
ICON_ID = "org.example.Riviridovov"
ICON_SIZES = [16, 32, 48, 64]


def main():
    target = Path(sys.argv[1] if len(sys.argv) > 1 else "src/ui/pictures")
    target.mkdir(parents=True, exist_ok=True)
    for name, shapes in PICTURES.items():
        for suffix, size in SIZES[name]:
            base = f"{name}{suffix}"
            (target / f"{base}.xpm").write_text(to_xpm(base, render(shapes, size)))
    icons = Path(sys.argv[2] if len(sys.argv) > 2 else "data/icons")
    for size in ICON_SIZES:
        folder = icons / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{ICON_ID}.png").write_bytes(to_png(render(PICTURES["zarmek"], size)))


if __name__ == "__main__":
    main()
