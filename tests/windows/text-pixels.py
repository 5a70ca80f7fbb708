#!/usr/bin/env python3
"""Reads text by its pixels in a screenshot (ImageMagick's convert crops it).

  text-pixels.py ends-in-exclamation SHOT.png X Y W H
      The first line of dark text in the rectangle ends in an exclamation
      mark: its last character is a stroke at most two pixels wide with a
      gap above its dot.
  text-pixels.py bold SHOT.png X Y W H [X Y W H ...]
      The text in the rectangles is bold. At 11 pixels a bold stem is two
      pixels wide and a regular one is one: of the short dark runs across
      each row (the stems, not the bars), at least a third are two pixels
      or wider. Regular text has about one in six, bold about one in two.

Dark is darker than middle grey. Exits 1, saying why, where the text is
not so.
"""
import subprocess
import sys

DARK = 128


def grey(shot, x, y, w, h):
    data = subprocess.run(
        ["convert", shot, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-colorspace", "gray",
         "-depth", "8", "gray:-"],
        capture_output=True, check=True).stdout
    if len(data) != w * h:
        sys.exit(f"the rectangle {w}x{h}+{x}+{y} is not inside {shot}")
    return [[data[r * w + c] < DARK for c in range(w)] for r in range(h)]


def picture(dark):
    return "\n".join("".join("#" if d else "." for d in row) for row in dark)


def ends_in_exclamation(dark):
    rows = [r for r, row in enumerate(dark) if any(row)]
    if not rows:
        return "no text at all"
    # The first line: the first run of rows with ink in them.
    top = bottom = rows[0]
    while bottom + 1 < len(dark) and any(dark[bottom + 1]):
        bottom += 1
    line = dark[top:bottom + 1]
    columns = [c for c in range(len(line[0])) if any(row[c] for row in line)]
    # The last character: the last run of columns with ink.
    first = last = columns[-1]
    while first - 1 >= 0 and any(row[first - 1] for row in line):
        first -= 1
    width = last - first + 1
    inked = [any(row[c] for c in range(first, last + 1)) for row in line]
    ink_rows = [r for r, ink in enumerate(inked) if ink]
    gaps = [r for r in range(ink_rows[0], ink_rows[-1] + 1) if not inked[r]]
    if width > 2 or not gaps or len(ink_rows) < 6:
        return (f"the last character is {width} pixels wide over {len(ink_rows)} rows, "
                f"with {len(gaps)} empty rows in it:\n{picture(line)}")
    return None


def bold(rectangles):
    stems = wide = 0
    for dark in rectangles:
        for row in dark:
            run = 0
            for d in row + [False]:
                if d:
                    run += 1
                    continue
                if 1 <= run <= 3:
                    stems += 1
                    wide += run >= 2
                run = 0
    if stems == 0:
        return "no text at all"
    if 3 * wide < stems:
        return (f"{wide} of {stems} stems are two pixels wide: the text is regular\n"
                + "\n\n".join(picture(d) for d in rectangles))
    return None


def main():
    what, shot, numbers = sys.argv[1], sys.argv[2], [int(n) for n in sys.argv[3:]]
    rectangles = [grey(shot, *numbers[i:i + 4]) for i in range(0, len(numbers), 4)]
    if what == "ends-in-exclamation":
        why = ends_in_exclamation(rectangles[0])
    elif what == "bold":
        why = bold(rectangles)
    else:
        sys.exit(f"no check {what}")
    if why:
        print(why)
        sys.exit(1)


if __name__ == "__main__":
    main()
