#!/usr/bin/env python3
"""logging-synthesizer.py LOG RATE LANGUAGE PACE < TEXT

The synthesizer behind a speech-dispatcher output module of the Orca run's
own (sd_generic runs it for every message): it takes the final text that
speech-dispatcher hands a synthesizer, after its punctuation and symbol
dictionaries, and logs it as one JSON line with the moment it arrived
(time.monotonic(), which every process of the machine shares) and how long
it takes to speak. espeak-ng renders it at the rate asked into a file, and
this program then takes as long as the sound would, divided by PACE, though
nothing is played, so that speech-dispatcher queues and cuts messages as
with a sound card (PACE 1: in real time); cut short, it is ended by
speech-dispatcher.
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import wave

log, rate, language, pace = sys.argv[1:5]
text = sys.stdin.read()
arrived = time.monotonic()
with tempfile.TemporaryDirectory() as folder:
    sound = os.path.join(folder, "said.wav")
    subprocess.run(["espeak-ng", "-v", language, "-s", rate, "-w", sound, "--", text],
                   check=True, stdout=subprocess.DEVNULL)
    with wave.open(sound) as said:
        seconds = said.getnframes() / said.getframerate()
# One write of a whole line, appended: lines of messages in quick succession
# never mix.
# seconds: how long the sound is; heard: how long it takes here.
heard = seconds / float(pace)
line = json.dumps({"at": arrived, "text": text, "seconds": seconds, "heard": heard,
                   "rate": int(rate), "language": language}, ensure_ascii=False) + "\n"
with open(log, "a", encoding="utf-8") as out:
    out.write(line)
time.sleep(max(0.0, arrived + heard - time.monotonic()))
