#!/usr/bin/env python3
"""screenreader.py MAIN_WINDOW

Plays the running game as a player would, with clicks at the designed
places, and listens to it through a real AT-SPI client as a screen reader
does: the board's letters in their rows, the drawing's misses out of ten,
the freed figure, each tally with its caption, the masked word and the
solution after a loss; each turn's news told once, as a notification; one
focus event for a click on a letter and for Tab onto the board, which
names its focused letter. scenario.sh starts the game on a word list that
holds only "Oma", with the accessibility bus of its own display.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW = sys.argv[1]
# The board's letters as the player reads them: A-O above P-ß.
READING_ORDER = "ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜß"
PATIENCE = 10  # seconds for anything to appear or change


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout


def click(x, y):
    xdotool("mousemove", "--window", WINDOW, str(x), str(y), "click", "1")
    time.sleep(0.15)


def click_letter(letter):
    # Columns of 26 pixels, rows of 23, inside the board's 1-pixel frame.
    i = READING_ORDER.index(letter)
    click(64 + 1 + (i % 15) * 26 + 13, 288 + 1 + (i // 15) * 23 + 11)


def boxes_titled(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return [w for w in found if w != WINDOW]


def wait_for_box(title):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        boxes = boxes_titled(title)
        if boxes:
            return boxes[0]
        time.sleep(0.05)
    fail(f"no message box titled {title!r}")


def close_box(title):
    box = wait_for_box(title)
    xdotool("windowfocus", "--sync", box)
    time.sleep(0.1)
    xdotool("key", "--clearmodifiers", "Return")
    deadline = time.monotonic() + PATIENCE
    while box in boxes_titled(title):
        if time.monotonic() > deadline:
            fail(f"the box {title!r} stayed open")
        time.sleep(0.05)


def child(parent, role, name=None):
    for c in parent:
        if c is not None and c.getRole() == role and (name is None or c.name == name):
            return c
    fail(f"no {role} {name or ''} in {parent.name!r}")


def find_game():
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Riviridovov":
                for window in app:
                    if window is not None and window.name == "RYF-Riviridovov":
                        return window
        time.sleep(0.1)
    fail("the game is not found on the accessibility bus")


# What the game tells of its own accord: names as they change.
told = []
pyatspi.Registry.registerEventListener(
    lambda event: told.append(event.source.name), "object:property-change:accessible-name")


# The news the game tells whatever has the focus: notifications that appear.
news = []
pyatspi.Registry.registerEventListener(
    lambda event: news.append(event.source.name)
    if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
    "object:state-changed:showing")


def listen():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


window = find_game()
board = child(window, pyatspi.ROLE_LIST, "Buchstaben")
drawing = child(window, pyatspi.ROLE_PANEL)


def shown_texts():
    return [c.name for c in drawing
            if c is not None and c.getState().contains(pyatspi.STATE_SHOWING)]


def the_picture():
    return child(drawing, pyatspi.ROLE_IMAGE).name


def letters():
    return [c.name for c in board]


def expect(what, read, check, description):
    """Waits until what is heard passes the check: changes arrive as events."""
    deadline = time.monotonic() + PATIENCE
    while True:
        listen()
        heard = read()
        if check(heard):
            return
        if time.monotonic() > deadline:
            fail(f"{what}: heard {heard!r}, expected {description}")
        time.sleep(0.1)


def expect_picture(text):
    expect("the drawing", the_picture, lambda heard: heard == text, repr(text))


def expect_shown(text, shown=True):
    expect("the window's texts", shown_texts, lambda heard: (text in heard) == shown,
           f"{text!r} {'among them' if shown else 'not among them'}")


def expect_masked_word(check, description):
    def masked():
        return [t for t in shown_texts() if t.startswith("Gesuchtes Wort")]
    expect("the masked word", masked, lambda heard: len(heard) == 1 and check(heard[0]),
           description)


# The board in the rows the player sees.
rows = [c for c in "ABCDEFGHIJKLMNO"] + [c for c in "PQRSTUVWXYZÄÖÜß"]
expect("the board", letters, lambda heard: heard == rows, "A to O, then P to ß")
expect_picture("Galgen, 0 von 10 Fehlversuchen")
for tally in ("Gewonnen 0", "Verloren 0", "Tipp benötigt 0"):
    expect_shown(tally)
expect_masked_word(lambda text: "Lücke" in text and "O" not in text, "three gaps")

# Three misses, heard in the drawing and on the board.
for letter in "XYZ":
    click_letter(letter)
expect_picture("Galgen, 3 von 10 Fehlversuchen")
expect("the changes told", lambda: told, lambda heard: "Galgen, 3 von 10 Fehlversuchen" in heard,
       "the drawing's new name told")
expect("the board", letters, lambda heard: "X, schon geraten" in heard, "X guessed")
expect("the changes told", lambda: told, lambda heard: "X, schon geraten" in heard,
       "the guessed letter's new name told")
expect("the news", lambda: news, lambda heard: heard == ["Neues Wort, 3 Zeichen."] + [
    f"Kein Treffer, {letter}, {n} von 10 Fehlversuchen. 3 Lücken."
    for n, letter in enumerate("XYZ", 1)], "the word's length, then each miss told once")

# The arrows move the focus along the rows and between the two letters of
# a column, and a screen reader is told which letter has it.
focused = []
pyatspi.Registry.registerEventListener(
    lambda event: focused.append(event.source.name) if event.detail1 else None,
    "object:state-changed:focused")
xdotool("windowfocus", "--sync", WINDOW)
time.sleep(0.1)
xdotool("key", "--clearmodifiers", "Left")  # from Z, the last letter clicked
expect("the focus", lambda: focused, lambda heard: heard[-1:] == ["Y, schon geraten"],
       "Y focused")
xdotool("key", "--clearmodifiers", "Up")
expect("the focus", lambda: focused, lambda heard: heard[-1:] == ["J"], "J, above Y, focused")

# From a button, a click on a letter moves the focus once: to the board,
# whose focused letter is then the one clicked.
xdotool("key", "--clearmodifiers", "Tab")
expect("the focus", lambda: focused, lambda heard: heard[-1:] == ["Ende"], "Ende focused")
focused.clear()
click_letter("B")
expect("the news", lambda: news, lambda heard: len(heard) == 5, "the fourth miss told")
time.sleep(0.5)
listen()
if focused != ["Buchstaben"]:
    fail(f"a click on a letter told the focus as {focused!r}, not once as the board's")


def focused_letters():
    return [c.name for c in board if c.getState().contains(pyatspi.STATE_FOCUSED)]


expect("the focused letter", focused_letters, lambda heard: heard == ["B, schon geraten"],
       "B focused")
if board.getState().contains(pyatspi.STATE_FOCUSED):
    fail("the board reports the focus that its letter has")

# Tab onto the board: one focus event, and its focused letter is the one left.
xdotool("key", "--clearmodifiers", "shift+Tab")
expect("the focus", lambda: focused, lambda heard: heard[-1:] == ["Tipp"], "Tipp focused")
expect("the focused letter", focused_letters, lambda heard: heard == [],
       "no letter focused while the board lacks the focus")
focused.clear()
xdotool("key", "--clearmodifiers", "Tab")
expect("the focus", lambda: focused, lambda heard: heard == ["Buchstaben"], "the board focused")
expect("the focused letter", focused_letters, lambda heard: heard == ["B, schon geraten"],
       "B focused again")
time.sleep(0.5)
listen()
if focused != ["Buchstaben"]:
    fail(f"Tab onto the board told the focus as {focused!r}")

# The tenth miss: while the loss is announced, the word and the tally are there.
for letter in "CDEFGH":
    click_letter(letter)
wait_for_box("Riviridovov")
expect_picture("Galgen, 10 von 10 Fehlversuchen")
expect_shown("Oma")
expect_shown("Verloren 1")
close_box("Riviridovov")
close_box("Wörterliste")       # the only word was used: the list starts over
close_box("RYF-Riviridovov")   # the new word
expect_picture("Galgen, 0 von 10 Fehlversuchen")
expect_shown("Oma", shown=False)

# A hint, then a win after one miss.
click(24, 240)
close_box("T i p p")
expect_shown("Tipp benötigt 1")
click_letter("X")
click_letter("O")
expect_masked_word(lambda text: text.endswith(", groß O, 2 Lücken"), "the O uncovered")

# F2 tells the standing, wherever the focus is.
xdotool("windowfocus", "--sync", WINDOW)
time.sleep(0.1)
told_before = len(news)
xdotool("key", "--clearmodifiers", "F2")
expect("the news", lambda: news[told_before:],
       lambda heard: heard == ["Gewonnen 0, Verloren 1, Tipp benötigt 1. Noch 9 Fehlversuche."],
       "the standing told once")
click_letter("M")
click_letter("A")
wait_for_box("Riviridovov")
expect_picture("Galgen, 1 von 10 Fehlversuchen, die Figur ist befreit")
expect_shown("Gewonnen 1")
close_box("Riviridovov")
close_box("Wörterliste")
expect_picture("Galgen, 0 von 10 Fehlversuchen")
print("heard everything")
