#!/usr/bin/env python3
"""heard-timing.py SAID_LOG MAIN_WINDOW

How soon a blind player hears each turn, measured in what reaches the
synthesizer (logging-synthesizer.py, run by tests/end-to-end/scenario.sh as
orca-plays): the game runs on a list of words of 11 letters and Orca
listens. Each round guesses a letter no word holds and then E, which every
word holds, on a fresh word, and times, from the key's release:

- the verdict: when "Kein Treffer" or "Treffer" begins to sound, the time
  the message reached the synthesizer plus the time espeak-ng takes to say
  what stands before the verdict (Orca's word for a notification);
- the end of the news: when the last part of the news stops sounding.

Then Neu draws the next word. ROUNDS (environment, default 10) rounds;
prints each and the medians with their quartiles.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
import wave
import array

LOG = sys.argv[1]
WINDOW = sys.argv[2]
ROUNDS = int(os.environ.get("ROUNDS", "10"))
QUIET = 1.5
PATIENCE = 30


def said():
    with open(LOG, encoding="utf-8") as log:
        lines = log.read().split("\n")[:-1]
    return [json.loads(line) for line in lines if line.strip()]


def sounding(text, rate):
    """Seconds from the start of text's sound to the end of its last
    sound, as espeak-ng says it at rate (silence after it left out)."""
    with tempfile.TemporaryDirectory() as folder:
        sound = os.path.join(folder, "said.wav")
        subprocess.run(["espeak-ng", "-v", "de", "-s", str(rate), "-w", sound, "--", text],
                       check=True, stdout=subprocess.DEVNULL)
        with wave.open(sound) as w:
            samples = array.array("h", w.readframes(w.getnframes()))
            frames_per_second = w.getframerate()
    loud = [i for i, s in enumerate(samples) if abs(s) > 300]
    return (loud[-1] + 1) / frames_per_second if loud else 0.0


def settle():
    """Waits until nothing has been said for a moment and the last message
    has been spoken to its end."""
    while True:
        time.sleep(QUIET)
        parts = said()
        if not parts or time.monotonic() > parts[-1]["at"] + parts[-1]["seconds"] + QUIET:
            return


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def press(key):
    """Presses and releases key; returns the moment of the release."""
    xdotool("keydown", "--clearmodifiers", key)
    time.sleep(0.05)
    xdotool("keyup", key)
    return time.monotonic()


def timed_turn(key, verdict):
    """One guess: seconds from the key's release to the verdict's sound,
    and to the end of the news."""
    settle()
    before = len(said())
    released = press(key)
    deadline = time.monotonic() + PATIENCE
    while True:
        parts = said()[before:]
        first = next((i for i, p in enumerate(parts) if verdict in p["text"].lower()), None)
        if first is not None:
            break
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {verdict!r} was not said after {key}: {parts!r}")
        time.sleep(0.1)
    settle()
    parts = said()[before:]
    part = parts[first]
    lead = part["text"][:part["text"].lower().index(verdict)].strip()
    onset = part["at"] + (sounding(lead, part["rate"]) if lead else 0.0)
    # The news goes on in the parts handed over right after one another.
    last = part
    for following in parts[first + 1:]:
        if following["at"] > last["at"] + last["seconds"] + 0.2:
            break
        last = following
    end = last["at"] + sounding(last["text"], last["rate"])
    heard = "; ".join(f'{p["at"] - released:.2f} s {p["text"].strip()!r}' for p in parts)
    return onset - released, end - released, heard


def boxes(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    return [w for w in found if w != WINDOW]


def new_word():
    """Neu, and its boxes answered."""
    xdotool("mousemove", "--window", WINDOW, "24", "168", "click", "1")
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        for title in ("Wörterliste", "RYF-Riviridovov"):
            if boxes(title):
                xdotool("key", "--clearmodifiers", "Return")
                if title == "RYF-Riviridovov":
                    time.sleep(0.5)
                    return
        time.sleep(0.1)
    sys.exit("FAIL: Neu showed no box")


xdotool("windowactivate", "--sync", WINDOW)
results = {"miss": [], "hit": []}
for round_ in range(ROUNDS):
    for kind, key, verdict in (("miss", "x", "kein treffer"), ("hit", "e", "treffer")):
        onset, end, news = timed_turn(key, verdict)
        results[kind].append((onset, end))
        print(f"round {round_ + 1:2} {kind}: verdict after {onset:.2f} s, news ended after "
              f"{end:.2f} s; reached the synthesizer: {news}", flush=True)
    new_word()
    settle()


def quartiles(values):
    q = statistics.quantiles(values, n=4, method="inclusive")
    return f"median {statistics.median(values):.2f} s (quartiles {q[0]:.2f}-{q[2]:.2f} s)"


for kind in ("miss", "hit"):
    onsets = [r[0] for r in results[kind]]
    ends = [r[1] for r in results[kind]]
    print(f"{kind}: the verdict begins {quartiles(onsets)} after the key's release (goal 1 s); "
          f"the news ends {quartiles(ends)} after it (goal 5 s)")
