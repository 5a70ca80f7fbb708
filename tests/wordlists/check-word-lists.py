#!/usr/bin/env python3
"""Checks every word list the game ships.

Usage: check-word-lists.py LISTS_FOLDER

Every *.TXT file of the folder (the game takes the ending in any case) is
checked for
  - the classic format: Windows-1252 (none of the five bytes the code page
    leaves undefined; not a list saved as UTF-8 by mistake), every line
    ended by CR LF, no empty line, no leading or trailing blank;
  - lines the game would skip: no board letter, a control character, more
    than 1,000 bytes;
  - duplicates within the list (also those differing only in case);
  - words of 4 to 25 letters, made only of board letters;
  - spelling: hunspell with Debian's German dictionary rejects no word but
    those in the list's exceptions (NAME.exceptions beside NAME.TXT: UTF-8,
    one word a line, '#' starts a comment). Every exception must still be
    needed (in the list and rejected), and the exceptions of all lists
    together are at most 2% of the shipped words.

Prints every fault as FILE:LINE: message and exits 1 on any; exits 2 when
the checker cannot run (hunspell or its German dictionary missing).
"""

import codecs
import os
import shutil
import subprocess
import sys
import tempfile

BOARD_LETTERS = frozenset("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÄÖÜäöüß")
UNDEFINED_IN_WINDOWS_1252 = frozenset(b"\x81\x8d\x8f\x90\x9d")
MIN_LETTERS = 4
MAX_LETTERS = 25
MAX_LINE_BYTES = 1000  # ListFile::maxWordBytes: longer lines are skipped
MAX_EXCEPTION_SHARE = 0.02
DICTIONARY = "de_DE"
EXCEPTIONS_SUFFIX = ".exceptions"
SETUP_HINT = "run scripts/setup-debian.sh to install it"


class CannotCheck(Exception):
    """The checker cannot run here; the message says why."""


class Faults:
    def __init__(self):
        self.lines = []

    def add(self, path, line, message):
        where = path if line is None else f"{path}:{line}"
        self.lines.append(f"{where}: {message}")


def split_lines(data):
    """Splits bytes as the game does: CR LF, a lone CR or a lone LF ends a
    line, and the last line needs no end. Returns (number, bytes, ending)
    with ending b"\\r\\n", b"\\r", b"\\n" or None."""
    lines = []
    start = 0
    i = 0
    n = len(data)
    while i < n:
        c = data[i]
        if c == 0x0D or c == 0x0A:
            if c == 0x0D and i + 1 < n and data[i + 1] == 0x0A:
                ending = b"\r\n"
            else:
                ending = bytes([c])
            lines.append((len(lines) + 1, data[start:i], ending))
            i += len(ending)
            start = i
        else:
            i += 1
    if start < n:
        lines.append((len(lines) + 1, data[start:], None))
    return lines


def decode_windows_1252(raw):
    """Decodes as the game does: the five undefined bytes become the C1
    control of the same number."""
    try:
        return raw.decode("cp1252")
    except UnicodeDecodeError:
        return "".join(
            chr(b) if b in UNDEFINED_IN_WINDOWS_1252 else bytes([b]).decode("cp1252")
            for b in raw
        )


def is_utf8_with_non_ascii(raw):
    if all(b < 0x80 for b in raw):
        return False
    try:
        raw.decode("utf-8")
    except UnicodeDecodeError:
        return False
    return True


def shown(text):
    """The text quoted, with invisible characters escaped."""
    return ascii(text) if any(not c.isprintable() for c in text) else f"'{text}'"


def check_list(path, faults):
    """Checks one list's format and words. Returns [(line, word)] of the
    lines that hold a well-formed word, for the spelling check."""
    with open(path, "rb") as f:
        data = f.read()
    lines = split_lines(data)
    if not lines:
        faults.add(path, None, "the list holds no word")
        return []

    whole_file_utf8 = is_utf8_with_non_ascii(data)
    if whole_file_utf8:
        faults.add(path, None,
                   "the file is UTF-8, not Windows-1252 (saved in the wrong encoding?)")

    words = []
    first_line_of = {}  # lower-case word -> (line, word)
    for number, raw, ending in lines:
        if ending is None:
            faults.add(path, number, "the last line is not ended by CR LF")
        elif ending == b"\n":
            faults.add(path, number, "line ended by LF alone, not CR LF")
        elif ending == b"\r":
            faults.add(path, number, "line ended by CR alone, not CR LF")

        # Lines the game skips or drops: each is one fault, nothing more.
        if not raw:
            faults.add(path, number, "empty line")
            continue
        if len(raw) > MAX_LINE_BYTES:
            faults.add(path, number,
                       f"line of {len(raw)} bytes: the game skips lines of more than "
                       f"{MAX_LINE_BYTES:,} bytes")
            continue
        controls = sorted({b for b in raw if (b < 0x20 and b != 0x09) or b == 0x7F})
        if controls:
            listed = ", ".join(f"0x{b:02X}" for b in controls)
            faults.add(path, number,
                       f"control character {listed}: the game would skip this line")
            continue

        if whole_file_utf8:
            text = raw.decode("utf-8")
            if number == 1 and text.startswith("\ufeff"):
                text = text[1:]
        else:
            undefined = sorted({b for b in raw if b in UNDEFINED_IN_WINDOWS_1252})
            if undefined:
                listed = ", ".join(f"0x{b:02X}" for b in undefined)
                faults.add(path, number, f"byte {listed} is undefined in Windows-1252")
            if is_utf8_with_non_ascii(raw):
                faults.add(path, number,
                           f"line is UTF-8 ({shown(raw.decode('utf-8'))}), not Windows-1252")
                text = raw.decode("utf-8")
            else:
                text = decode_windows_1252(raw)

        if not any(c in BOARD_LETTERS for c in text):
            faults.add(path, number,
                       f"{shown(text)} holds no board letter: the game would skip this line")
            continue
        if text != text.strip():
            faults.add(path, number, f"leading or trailing blank in {shown(text)}")
            text = text.strip()

        well_formed = True
        strangers = []
        for c in text:
            if c not in BOARD_LETTERS and c not in strangers:
                strangers.append(c)
        if strangers:
            listed = " ".join(shown(c) for c in strangers)
            faults.add(path, number, f"{shown(text)} holds what is no board letter: {listed}")
            well_formed = False
        if not MIN_LETTERS <= len(text) <= MAX_LETTERS:
            faults.add(path, number,
                       f"{shown(text)} has {len(text)} letters, not {MIN_LETTERS} to {MAX_LETTERS}")
            well_formed = False

        key = text.lower()
        if key in first_line_of:
            first_number, first_word = first_line_of[key]
            if first_word == text:
                faults.add(path, number, f"'{text}' is a duplicate of line {first_number}")
            else:
                faults.add(path, number,
                           f"'{text}' duplicates '{first_word}' of line {first_number} "
                           "but for case")
            continue
        first_line_of[key] = (number, text)
        if well_formed:
            words.append((number, text))
    return words


def read_exceptions(path, faults):
    """Returns [(line, word)] of an exceptions file."""
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.add(path, None, f"the exceptions file is not UTF-8 ({e.reason} at byte {e.start})")
        text = data.decode("utf-8", errors="replace")
    entries = []
    seen = {}
    for number, line in enumerate(text.splitlines(), start=1):
        word = line.split("#", 1)[0].strip()
        if not word:
            continue
        if word in seen:
            faults.add(path, number, f"'{word}' is listed already on line {seen[word]}")
            continue
        seen[word] = number
        entries.append((number, word))
    return entries


def dictionary_encoding():
    """Finds the German dictionary hunspell loads and the encoding its .aff
    declares."""
    if shutil.which("hunspell") is None:
        raise CannotCheck(f"hunspell is missing (Debian package hunspell): {SETUP_HINT}")
    try:
        probe = subprocess.run(["hunspell", "-D", "-d", DICTIONARY], stdin=subprocess.DEVNULL,
                               capture_output=True, timeout=60)
    except (OSError, subprocess.SubprocessError) as e:
        raise CannotCheck(f"hunspell does not run ({e}): {SETUP_HINT}") from e
    report = (probe.stdout + probe.stderr).decode("utf-8", errors="replace").splitlines()
    aff = None
    if probe.returncode == 0 and "LOADED DICTIONARY:" in report:
        loaded = report[report.index("LOADED DICTIONARY:") + 1:]
        aff = next((p.strip() for p in loaded if p.strip().endswith(".aff")), None)
    if aff is None or not os.path.isfile(aff):
        raise CannotCheck(f"hunspell's German dictionary {DICTIONARY} is missing "
                          f"(Debian package hunspell-de-de): {SETUP_HINT}")
    encoding = "ISO8859-1"  # hunspell's default when the .aff says nothing
    with open(aff, "rb") as f:
        for raw in f:
            fields = raw.split()
            if len(fields) >= 2 and fields[0] == b"SET":
                encoding = fields[1].decode("ascii", errors="replace")
                break
    try:
        codecs.lookup(encoding)
    except LookupError as e:
        raise CannotCheck(f"{aff} declares SET {encoding}, an encoding this checker "
                          "does not know") from e
    return encoding


def rejected_by_hunspell(words, encoding):
    """Returns the subset of words that hunspell -d de_DE -l rejects."""
    unique = sorted(set(words))
    # A word the dictionary surely has and one it surely lacks, both with a
    # letter beyond ASCII: they show that hunspell reads the input in the
    # encoding passed and that it rejects anything at all.
    known, unknown = "Straße", "Grützbrämpel"
    feed = unique + [known, unknown]
    try:
        data = "".join(w + "\n" for w in feed).encode(encoding)
    except UnicodeEncodeError as e:
        raise CannotCheck(f"a word cannot be written in the dictionary's encoding {encoding}: "
                          f"{e}") from e
    # In an empty home of its own: hunspell also takes the words of the
    # user's personal dictionaries (~/.hunspell_*), even beside -p, and words
    # someone once added there must not pass here.
    with tempfile.TemporaryDirectory(prefix="spelling-home-") as home:
        try:
            run = subprocess.run(["hunspell", "-d", DICTIONARY, "-i", encoding, "-l"],
                                 input=data, capture_output=True, timeout=300,
                                 env=dict(os.environ, HOME=home))
        except (OSError, subprocess.SubprocessError) as e:
            raise CannotCheck(f"hunspell does not run ({e}): {SETUP_HINT}") from e
    if run.returncode != 0:
        message = run.stderr.decode("utf-8", errors="replace").strip()
        raise CannotCheck(f"hunspell -d {DICTIONARY} failed ({message}): {SETUP_HINT}")
    reported = set(run.stdout.decode(encoding, errors="replace").split())
    if known in reported or unknown not in reported:
        raise CannotCheck(f"hunspell -d {DICTIONARY} -i {encoding} misjudges the probe words "
                          f"'{known}' and '{unknown}': is the right dictionary installed?")
    reported.discard(unknown)
    strays = reported.difference(unique)
    if strays:
        raise CannotCheck("hunspell reported what was no word fed to it: "
                          + " ".join(sorted(strays)))
    return reported


def is_list_name(name):
    return len(name) > 4 and name.lower().endswith(".txt")


def check_folder(folder):
    faults = Faults()
    names = sorted(os.listdir(folder))
    lists = [n for n in names if is_list_name(n) and os.path.isfile(os.path.join(folder, n))]
    exception_files = [n for n in names if n.endswith(EXCEPTIONS_SUFFIX) and
                       len(n) > len(EXCEPTIONS_SUFFIX)]
    if not lists:
        faults.add(folder, None, "no *.TXT word list in the folder")

    words_of = {}
    for name in lists:
        words_of[name] = check_list(os.path.join(folder, name), faults)

    list_by_base = {os.path.splitext(n)[0]: n for n in lists}
    exceptions_of = {}
    for name in exception_files:
        path = os.path.join(folder, name)
        entries = read_exceptions(path, faults)
        base = name[:-len(EXCEPTIONS_SUFFIX)]
        if base not in list_by_base:
            faults.add(path, None, f"there is no list {base}.TXT for these exceptions")
            continue
        exceptions_of[list_by_base[base]] = (path, entries)

    # An exception that is no well-formed word of its list is a fault anyway,
    # so the list words are all that hunspell needs to see.
    to_check = [w for ws in words_of.values() for _, w in ws]
    rejected = rejected_by_hunspell(to_check, dictionary_encoding())

    for name in lists:
        path = os.path.join(folder, name)
        excepted = {w for _, w in exceptions_of.get(name, ("", []))[1]}
        exceptions_name = os.path.splitext(name)[0] + EXCEPTIONS_SUFFIX
        for number, word in words_of[name]:
            if word in rejected and word not in excepted:
                faults.add(path, number,
                           f"'{word}' is rejected by hunspell -d {DICTIONARY}: misspelled? "
                           f"(if it is right, add it to {exceptions_name})")

    exception_count = 0
    for name, (path, entries) in sorted(exceptions_of.items()):
        in_list = {w for _, w in words_of[name]}
        exception_count += len(entries)
        for number, word in entries:
            if word not in in_list:
                faults.add(path, number, f"'{word}' is no word of {name}: remove it")
            elif word not in rejected:
                faults.add(path, number,
                           f"'{word}' is accepted by hunspell -d {DICTIONARY}: "
                           "the exception is not needed, remove it")

    word_count = sum(len(ws) for ws in words_of.values())
    if exception_count > MAX_EXCEPTION_SHARE * word_count:
        faults.add(folder, None,
                   f"{exception_count} exceptions are more than {MAX_EXCEPTION_SHARE:.0%} "
                   f"of the {word_count} shipped words")
    return faults, len(lists), word_count, exception_count


def plural(count, noun):
    return f"{count} {noun}" if count == 1 else f"{count} {noun}s"


def main(argv):
    for stream in (sys.stdout, sys.stderr):
        stream.reconfigure(encoding="utf-8", errors="backslashreplace")
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    folder = argv[1]
    try:
        faults, list_count, word_count, exception_count = check_folder(folder)
    except CannotCheck as e:
        print(f"check-word-lists: cannot check: {e}", file=sys.stderr)
        return 2
    for line in faults.lines:
        print(line)
    summary = (f"{plural(list_count, 'word list')}, {plural(word_count, 'word')}, "
               f"{plural(exception_count, 'spelling exception')}")
    if faults.lines:
        print(f"FAILED: {plural(len(faults.lines), 'fault')} in {summary}")
        return 1
    print(f"OK: {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
