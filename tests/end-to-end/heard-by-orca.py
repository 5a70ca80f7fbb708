#!/usr/bin/env python3
"""heard-by-orca.py SAID_LOG MAIN_WINDOW

Plays one game by keyboard while the real screen reader, Orca, listens,
and checks what a blind player hears: the final text of every message that
reaches the synthesizer, after speech-dispatcher's punctuation and symbol
dictionaries, as logging-synthesizer.py logs it. scenario.sh starts Orca
and the game on a word list that holds only "Oma", beside a second list
TIERE.TXT holding "Haus". Between the steps it also presses buttons
through AT-SPI while a message box is open, which must not run them.

Every step waits for what it is about (a spoken text, a box's window, the
game's own state on the accessibility bus) rather than for a time, so a
machine under load gives the same answer, only later.
"""

import json
import re
import subprocess
import sys
import time

import pyatspi

LOG = sys.argv[1]
WINDOW = sys.argv[2]
PATIENCE = 30  # seconds for something to be said or to happen
QUIET = 1.5    # seconds without a word that count as "nothing more is said"


class Said:
    """One part of a message as the synthesizer took it."""

    def __init__(self, record):
        self.at = record["at"]
        # How long it takes to be said here.
        self.seconds = record["heard"]
        # Line breaks and runs of blanks are heard as one pause.
        self.text = " ".join(record["text"].split())
        self.language = record.get("language")


class Synthesizer:
    """What has reached the synthesizer, read from its log as it grows."""

    def __init__(self, path):
        self.path = path
        self.said = []   # every message part so far
        self.mark = 0    # where the step at hand began

    @property
    def heard(self):
        return [s.text for s in self.said]

    def read(self):
        with open(self.path, encoding="utf-8") as log:
            text = log.read()
        # A line still being written is read again next time.
        lines = text.split("\n")[:-1]
        self.said = [Said(json.loads(line)) for line in lines if line.strip()]

    def since_mark(self):
        self.read()
        return self.heard[self.mark:]

    def step(self):
        """Starts a step: what it hears is what is said from now on."""
        self.read()
        self.mark = len(self.said)

    def wait_for(self, what, check, after=None):
        """Waits until a part said in this step passes check; returns its
        index in the step. after: an index the part must follow."""
        deadline = time.monotonic() + PATIENCE
        while True:
            heard = self.since_mark()
            for i, part in enumerate(heard):
                if (after is None or i > after) and check(part):
                    return i
            if time.monotonic() > deadline:
                fail(f"Orca did not say {what}; it said: {heard!r}")
            time.sleep(0.1)

    def wait_for_text(self, text, after=None):
        """Waits until text has been said in this step, within one part or
        over parts in a row (speech-dispatcher hands a long message over
        sentence by sentence); returns the index of the part it begins in."""
        deadline = time.monotonic() + PATIENCE
        while True:
            heard = self.since_mark()
            begins = []
            joined = ""
            for part in heard:
                begins.append(len(joined))
                joined += part + " "
            if after is None:
                start = 0
            else:
                start = begins[after + 1] if after + 1 < len(begins) else len(joined)
            found = joined.find(text, start)
            if found >= 0:
                return max(i for i, b in enumerate(begins) if b <= found)
            if time.monotonic() > deadline:
                fail(f"Orca did not say {text!r}; it said: {heard!r}")
            time.sleep(0.1)

    def expect_heard_whole(self, text):
        """Fails unless text was said in parts in a row of which none was
        cut short by the next."""
        self.read()
        parts = self.said[self.mark:]
        for first in range(len(parts)):
            joined, last = "", first
            while last < len(parts) and len(joined) < len(text) + 1:
                joined += parts[last].text + " "
                last += 1
            if joined.startswith(text):
                for part, after in zip(parts[first:last], parts[first + 1:last + 1]):
                    if after.at < part.at + part.seconds - 0.05:
                        fail(f"{part.text!r} was cut short by {after.text!r}")
                return
        fail(f"{text!r} was not said in parts in a row: {self.heard[self.mark:]!r}")

    def settle(self):
        """Waits until nothing has been said for a moment, and the last part
        has been spoken to its end."""
        while True:
            time.sleep(QUIET)
            self.read()
            if not self.said:
                return
            last = self.said[-1]
            if time.monotonic() > last.at + last.seconds + QUIET:
                return


def fail(message):
    print(f"FAIL: {message}")
    print("--- reached the synthesizer (seconds since the first, how long each takes):")
    orca.read()
    first = orca.said[0].at if orca.said else 0
    for said in orca.said[-60:]:
        print(f"{said.at - first:8.2f} {said.seconds:5.2f} {said.language} {said.text!r}")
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


def told_before_the_board(text, what):
    # The window tells its news before it gives the board the focus back:
    # a screen reader says what it is told in turn.
    news = orca.wait_for_text(text)
    board = orca.wait_for("the board", lambda u: u == "Buchstaben.")
    if board < news:
        fail(f"{what} was told after the board: {orca.since_mark()!r}")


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


orca = Synthesizer(LOG)
orca.step()
subprocess.run(["xdotool", "windowactivate", "--sync", WINDOW], check=True)

# Start-up: a new word and its length; the board named with its focused letter.
orca.mark = 0
orca.wait_for_text("Neues Wort, 3 Zeichen.")
board = orca.wait_for("the board", lambda u: u == "Buchstaben.")
orca.wait_for("the focused letter A", lambda u: u == "A.", after=board)

# A hit with Space on the focused letter, a miss typed on the board: the
# verdict first, then the letter, then the word, its gaps counted; no
# mark is read aloud.
orca.step()
key("space")
orca.wait_for_text("Treffer, A. 2 Lücken, a.")
orca.step()
key("x")
orca.wait_for_text("Kein Treffer, X, 1 von 10 Fehlversuchen. 2 Lücken, a.")

# A letter is "schon geraten" only once it was guessed before: the board's
# focus moving onto a letter typed for the first time does not say so. A
# repeated guess says it in its news, a repeated miss counting once more.
orca.settle()
first_guesses = [u for u in orca.since_mark() if "schon geraten" in u]
if first_guesses:
    fail(f"a first guess was told as guessed before: {first_guesses!r}")
orca.step()
key("x")
orca.wait_for_text("Kein Treffer, X, schon geraten, 2 von 10 Fehlversuchen. 2 Lücken, a.")
orca.step()
key("a")
orca.wait_for_text("Treffer, A, schon geraten. 2 Lücken, a.")

# A letter typed while a button has the focus is a guess told the same way.
orca.step()
key("Tab")
orca.wait_for("the Ende button", lambda u: u.startswith("Ende"))
orca.step()
key("m")
orca.wait_for_text("Treffer, M. Lücke, m, a.")

# F2 tells the standing, wherever the focus is.
orca.step()
key("F2")
orca.wait_for_text("Gewonnen 0, Verloren 0, Tipp benötigt 0. Noch 8 Fehlversuche.")

# The hint box, its title read as the word and its character named; under
# it, buttons pressed through AT-SPI do nothing.
orca.step()
key("Tab", "Tab", "Tab", "Tab")
orca.wait_for("the Tipp button", lambda u: u.startswith("Tipp"))
orca.step()
key("Return")
wait_for_box("T i p p")
alert = orca.wait_for("the hint box's title as a word", lambda u: "Tipp" in u and "T i p p" not in u)
hint = orca.wait_for("the hint's character by name",
                     lambda u: re.search(r"Das Wort enthält ein (groß O|m|a)\.", u), after=alert - 1)
if "Doppelpunkt" in orca.since_mark()[hint]:
    fail(f"the hint was read with its colon: {orca.since_mark()[hint]!r}")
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

# Eight more misses lose the game, each told as it comes; the loss box
# says the word sought right after the verdict, and is heard to its end.
# Each box that follows is read as it opens.
for n, letter in enumerate("bcdefgh", 3):
    orca.step()
    key(letter)
    orca.wait_for_text(f"Kein Treffer, {letter.upper()}, {n} von 10 Fehlversuchen.")
orca.step()
key("i")
wait_for_box("Riviridovov")
loss = orca.wait_for_text("Du hast verloren! Das Wort war Oma.")
orca.wait_for_text("Kein Treffer, I, 10 von 10 Fehlversuchen.", after=loss - 1)
orca.settle()
orca.expect_heard_whole("Du hast verloren! Das Wort war Oma. Kein Treffer, I, 10 von 10 "
                        "Fehlversuchen.")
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
orca.step()
key("Tab")
orca.wait_for("the Tipp button again", lambda u: u.startswith("Tipp"))
orca.step()
key("Tab")

# Tab onto the board names the focused letter, the last one typed.
board = orca.wait_for("the board", lambda u: u == "Buchstaben.")
orca.wait_for("the focused letter I", lambda u: u == "I.", after=board)

# Liste tells that the file list is shown and how Tab reaches it.
orca.step()
key("Tab", "Tab", "Tab")
orca.wait_for("the Liste button", lambda u: u.startswith("Liste"))
orca.step()
key("space")
orca.wait_for_text("Wörterlisten gezeigt, 2 Dateien, mit Tab nach dem Knopf Tipp.")
orca.step()
key("Tab", "Tab", "Tab")
files = orca.wait_for("the file list", lambda u: u == "Wörterlisten.")
orca.wait_for("its focused file", lambda u: u.startswith("TIERE"), after=files)

# An O of the game in play, typed with the file list focused: the board's
# O is marked, and the focus stays on the file list.
orca.step()
key("o")
orca.wait_for_text("Treffer, O.")

# Choosing a list whose line without a word is told in a box: the box
# tells the list's name, its number of words and the skipped line in
# words. Once it is closed, the new word comes first, before what the focus
# returning to the board says, and nothing of the game just dropped: the
# board's O is no letter guessed before any more.
orca.step()
key("Return")
wait_for_box("Wörterliste")
orca.wait_for_text("1 Zeile mit mehr als 80 Zeichen oder ohne Wort wurde übersprungen. "
                   "Wörterliste TIERE Punkt TXT geladen, 1 Wort.")
orca.settle()
orca.step()
close_box("Wörterliste")
told_before_the_board("Neues Wort, 4 Zeichen.", "the new word")
orca.settle()
stale = [u for u in orca.since_mark() if "schon geraten" in u]
if stale:
    fail(f"the dropped game was told after the box: {stale!r}")

# A list chosen with no box: its news, the new word included, comes before
# what the focus moving from the hidden file list to the board says.
orca.step()
key("shift+Tab", "shift+Tab", "shift+Tab")  # from the board to Liste
orca.wait_for("the Liste button", lambda u: u.startswith("Liste"))
orca.step()
key("space")
orca.wait_for_text("Wörterlisten gezeigt, 2 Dateien, mit Tab nach dem Knopf Tipp.")
orca.step()
key("Tab", "Tab", "Tab")
orca.wait_for("the file list", lambda u: u == "Wörterlisten.")
orca.step()
key("Down")
orca.wait_for("ZARMEK.TXT focused", lambda u: u.startswith("ZARMEK"))
orca.settle()
orca.step()
key("Return")
told_before_the_board("Wörterliste ZARMEK Punkt TXT geladen, 1 Wort. Neues Wort, 3 Zeichen.",
                      "the list's news")
orca.settle()

# The information window reads its texts when it opens, as they are shown.
orca.step()
game_told = orca.mark
key("Tab", "Tab")
orca.wait_for("the Info button", lambda u: u.startswith("Info"))
orca.step()
key("Return")
orca.wait_for_text("Dieses Programm ist Freeware.")
orca.wait_for_text("Im Internet, www Punkt ryf Punkt example Punkt org.")
key("Escape")
orca.settle()

# Each turn was told as often as it came; no colon was read aloud in the game's news and
# boxes.
orca.read()
everything = " ".join(orca.heard)
for news, times in (("Treffer, A. 2 Lücken, a.", 1),
                    ("Kein Treffer, X, 1 von 10 Fehlversuchen.", 1),
                    ("Kein Treffer, X, schon geraten, 2 von 10 Fehlversuchen.", 1),
                    ("Treffer, M. Lücke, m, a.", 1),
                    ("Das Wort war Oma.", 1),
                    ("Wörterlisten gezeigt, 2 Dateien", 2),
                    ("Wörterliste TIERE Punkt TXT geladen, 1 Wort.", 1),
                    ("Neues Wort, 4 Zeichen.", 1)):
    told = everything.count(news)
    if told != times:
        fail(f"{news!r} was told {told} times, not {times}")
told_with_colon = [u for u in orca.heard[:game_told] if "Doppelpunkt" in u]
if told_with_colon:
    fail(f"a colon was read aloud: {told_with_colon!r}")
print("Orca told every turn")
