#!/usr/bin/env python3
"""heard-by-orca.py ORCA_DEBUG_LOG MAIN_WINDOW

Plays one game by keyboard while the real screen reader, Orca, listens,
and checks what Orca says: every utterance is a "SPEECH OUTPUT" record of
its debug log. scenario.sh starts Orca and the game on a word list that
holds only "Oma", beside a second list TIERE.TXT holding "Haus". Between
the steps it also presses buttons through AT-SPI while a message box is
open, which must not run them.
"""

import re
import subprocess
import sys
import time

import pyatspi

LOG = sys.argv[1]
WINDOW = sys.argv[2]
PATIENCE = 20  # seconds for Orca to say something
QUIET = 1.0    # seconds without a word that count as "nothing more is said"


class Orca:
    """What Orca has said, read from its debug log as it grows."""

    # A record starts with a time stamp; an utterance holding a line break
    # goes on over the lines that follow without one.
    RECORD = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)
    SPOKEN = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\w+)? ?\{", re.S)

    def __init__(self, path):
        self.path = path
        self.heard = []  # every utterance so far
        self.mark = 0    # where the step at hand began

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            text = log.read()
        # The last record may still be written: it is read again next time.
        starts = [m.start() for m in self.RECORD.finditer(text)]
        heard = []
        for begin, end in zip(starts, starts[1:]):
            record = text[begin:end].split(" - ", 1)[1].rstrip("\n")
            spoken = self.SPOKEN.match(record)
            if spoken:
                heard.append(spoken.group(1).strip())
        self.heard = heard

    def since_mark(self):
        self.read()
        return self.heard[self.mark:]

    def step(self):
        """Starts a step: what it hears is what Orca says from now on."""
        self.read()
        self.mark = len(self.heard)

    def wait_for(self, what, check, after=None):
        """Waits until an utterance of this step passes check; returns its
        index in the step. after: an index the utterance must follow."""
        deadline = time.monotonic() + PATIENCE
        while True:
            heard = self.since_mark()
            for i, utterance in enumerate(heard):
                if (after is None or i > after) and check(utterance):
                    return i
            if time.monotonic() > deadline:
                fail(f"Orca did not say {what}; it said: {heard!r}")
            time.sleep(0.1)

    def wait_for_text(self, text, after=None):
        # A line break of a box's text is heard as a pause, as a blank.
        return self.wait_for(repr(text), lambda u: text in " ".join(u.split()), after)

    def settle(self):
        """Waits until Orca has been quiet for a moment."""
        count = -1
        while True:
            time.sleep(QUIET)
            now = len(self.since_mark())
            if now == count:
                return
            count = now


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.3)


def windows_titled(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return [w for w in found if w != WINDOW]


def wait_for_box(title):
    deadline = time.monotonic() + PATIENCE
    while not windows_titled(title):
        if time.monotonic() > deadline:
            fail(f"no message box titled {title!r}")
        time.sleep(0.05)


def close_box(title):
    # Return goes up only once the box is gone. The toolkit's bridge (Qt
    # 6.4) holds each key for a listening screen reader's answer and never
    # frees a held key whose widget has gone meanwhile, as the box's button
    # goes when Return closes it: released after, the key goes to the window.
    wait_for_box(title)
    subprocess.run(["xdotool", "keydown", "--clearmodifiers", "Return"], check=True)
    deadline = time.monotonic() + PATIENCE
    while windows_titled(title):
        if time.monotonic() > deadline:
            fail(f"the box {title!r} stayed open")
        time.sleep(0.05)
    subprocess.run(["xdotool", "keyup", "Return"], check=True)
    time.sleep(0.3)


def button(name):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Riviridovov":
            continue
        for window in app:
            if window is None or window.name != "RYF-Riviridovov":
                continue
            for child in window:
                if child is not None and child.getRole() == pyatspi.ROLE_PUSH_BUTTON \
                        and child.name == name:
                    return child
    fail(f"no button {name!r} on the accessibility bus")


orca = Orca(LOG)
orca.step()
subprocess.run(["xdotool", "windowactivate", "--sync", WINDOW], check=True)

# Start-up: a new word and its length; the board named with its focused letter.
orca.mark = 0
orca.wait_for_text("Neues Wort, 3 Zeichen.")
board = orca.wait_for("the board", lambda u: u == "Buchstaben.")
orca.wait_for("the focused letter A", lambda u: u == "A.", after=board)

# A hit with Space on the focused letter, a miss typed on the board.
orca.step()
key("space")
orca.wait_for_text("A: Treffer. Wort: Lücke, Lücke, a.")
orca.step()
key("x")
orca.wait_for_text("X: kein Treffer, 1 von 10 Fehlversuchen. Wort: Lücke, Lücke, a.")

# A letter is "schon geraten" only once it was guessed before: the board's
# focus moving onto a letter typed for the first time does not say so. A
# repeated guess says it in its news, a repeated miss counting once more.
orca.settle()
first_guesses = [u for u in orca.since_mark() if "schon geraten" in u]
if first_guesses:
    fail(f"a first guess was told as guessed before: {first_guesses!r}")
orca.step()
key("x")
orca.wait_for_text("X: schon geraten, kein Treffer, 2 von 10 Fehlversuchen. Wort: Lücke, Lücke, a.")
orca.step()
key("a")
orca.wait_for_text("A: schon geraten, Treffer. Wort: Lücke, Lücke, a.")

# A letter typed while a button has the focus is a guess told the same way.
orca.step()
key("Tab")
orca.wait_for("the Ende button", lambda u: u.startswith("Ende"))
key("m")
orca.wait_for_text("M: Treffer. Wort: Lücke, m, a.")

# The hint box, its title read as the word; under it, buttons pressed
# through AT-SPI do nothing.
orca.step()
key("Tab", "Tab", "Tab", "Tab")
orca.wait_for("the Tipp button", lambda u: u.startswith("Tipp"))
key("Return")
wait_for_box("T i p p")
alert = orca.wait_for("the hint box's title as a word", lambda u: "Tipp" in u and "T i p p" not in u)
orca.wait_for_text("Das Wort enthält ein:", after=alert - 1)
for name in ("Neu", "Tipp", "Ende"):
    action = button(name).queryAction()
    for _ in range(5):
        action.doAction(0)
time.sleep(1.5)
if len(windows_titled("T i p p")) != 1 or windows_titled("RYF-Riviridovov") \
        or windows_titled("Programmende"):
    fail("a button pressed through AT-SPI ran behind the open box")
if any("Neues Wort" in u for u in orca.since_mark()):
    fail(f"a new word was told behind the open box: {orca.since_mark()!r}")
close_box("T i p p")

# Eight more misses lose the game: the word sought is said with the loss
# box; each box that follows is read as it opens.
orca.step()
for letter in "bcdefghi":
    key(letter)
wait_for_box("Riviridovov")
loss = orca.wait_for_text("Du hast verloren!")
orca.wait_for_text("I: kein Treffer, 10 von 10 Fehlversuchen. Das Wort war: Oma.", after=loss - 1)
orca.step()
close_box("Riviridovov")
wait_for_box("Wörterliste")  # the only word was used: the list starts over
orca.wait_for_text("Es wurden alle Wörter erraten, die Liste beginnt nun von vorn!")
orca.step()
close_box("Wörterliste")
wait_for_box("RYF-Riviridovov")
orca.wait_for_text("Neues Wort wurde ausgewählt! Neues Wort, 3 Zeichen.")
orca.step()
close_box("RYF-Riviridovov")

# Neu on a list of one word starts the list over at once: both boxes are
# read, one after the other.
orca.wait_for("the Tipp button again", lambda u: u.startswith("Tipp"))
orca.step()
key("shift+Tab")
orca.wait_for("the Neu button", lambda u: u.startswith("Neu"))
orca.step()
key("Return")
wait_for_box("Wörterliste")
orca.wait_for_text("Es wurden alle Wörter erraten, die Liste beginnt nun von vorn!")
orca.step()
close_box("Wörterliste")
wait_for_box("RYF-Riviridovov")
orca.wait_for_text("Neues Wort wurde ausgewählt!")
orca.step()
close_box("RYF-Riviridovov")
orca.wait_for("the Neu button again", lambda u: u.startswith("Neu"))
key("Tab")
orca.wait_for("the Tipp button again", lambda u: u.startswith("Tipp"))
orca.step()
key("Tab")

# Tab onto the board names the focused letter, the last one typed.
board = orca.wait_for("the board", lambda u: u == "Buchstaben.")
orca.wait_for("the focused letter I", lambda u: u == "I.", after=board)

# Liste tells that the file list is shown; choosing a list tells its name,
# its number of words and the new word.
orca.step()
key("Tab", "Tab", "Tab")
orca.wait_for("the Liste button", lambda u: u.startswith("Liste"))
key("space")
orca.wait_for_text("Wörterlisten gezeigt, 2 Dateien.")
orca.step()
key("Tab", "Tab", "Tab")
files = orca.wait_for("the file list", lambda u: u == "Wörterlisten.")
orca.wait_for("its focused file", lambda u: u.startswith("TIERE.TXT"), after=files)
key("Return")
orca.wait_for_text("Wörterliste TIERE.TXT geladen, 1 Wort. Neues Wort, 4 Zeichen.")

# The information window reads its texts when it opens.
orca.step()
key("Tab", "Tab")
orca.wait_for("the Info button", lambda u: u.startswith("Info"))
key("Return")
orca.wait_for_text("Dieses Programm ist Freeware.")
orca.wait_for_text("www.ryf.example.org")
key("Escape")
orca.settle()

# Each turn was told once.
orca.read()
for news in ("A: Treffer. Wort: Lücke, Lücke, a.",
             "X: kein Treffer, 1 von 10 Fehlversuchen. Wort: Lücke, Lücke, a.",
             "X: schon geraten, kein Treffer, 2 von 10 Fehlversuchen.",
             "M: Treffer. Wort: Lücke, m, a.",
             "Das Wort war: Oma.",
             "Wörterlisten gezeigt, 2 Dateien.",
             "Wörterliste TIERE.TXT geladen, 1 Wort."):
    told = sum(news in u for u in orca.heard)
    if told != 1:
        fail(f"{news!r} was told {told} times")
print("Orca told every turn")
