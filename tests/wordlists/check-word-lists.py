#!/usr/bin/env python3
"""Checks every word list the game ships.

Usage: check-word-lists.py LISTS_FOLDER [TABLES_FOLDER]

Every *.TXT file of the folder (the game takes the ending in any case) is
checked for
  - the classic format: Windows-1252 (none of the five bytes the code page
    leaves undefined; not a list saved as UTF-8 by mistake), every line
    ended by CR LF, no empty line, no leading or trailing blank;
  - lines the game would skip: no board letter, a control character, more
    than 80 characters;
  - duplicates within the list (also those differing only in case);
  - words of 3 to 25 letters, made only of board letters; but in the
    country list LAENDER.TXT and the city list STAEDTE.TXT, which hold
    states and cities by their names as written ("Reykjavík"), names of
    4 to 40 characters with 4 board letters at least.
    A name is words of board letters and of the accented Latin letters
    of Windows-1252 (those with a mark on a letter of A to Z: Ô, ã, é,
    í, Š ...; not Æ, Ø, Œ, Ð or Þ), parted by one blank or one hyphen
    ("Bosnien und Herzegowina", "Guinea-Bissau"); an apostrophe stands
    between two letters of a word ("Côte d'Ivoire"), a full stop after an
    abbreviation of one to three letters that a blank follows ("St. Lucia").
    The game shows these characters open from the start;
  - spelling: hunspell with Debian's German dictionary rejects no word but
    those in the list's exceptions (NAME.exceptions beside NAME.TXT: UTF-8,
    one word a line, '#' starts a comment). A name is checked word by word,
    parted at blanks, hyphens and apostrophes, an abbreviation with its
    full stop ("St."); an exception is one such word. Every exception must
    still be needed (a word of the list, and rejected). The exceptions of
    all lists but the country list are at most 2% of their words; the
    country list's are not counted, as its names are held to states.txt
    one by one and an exception there admits nothing that table lacks;
  - what the tables of the tables folder (by default the checker's own)
    say, every word compared without regard to case:
    unfit-words.txt  words unfit for a family game: no list holds one;
    marks.txt        brand names and protected marks: no list holds one;
    states.txt       the world's states, each a name as the country list
                     writes it: LAENDER.TXT holds exactly these. Each
                     stands under one of two headings, the members of the
                     United Nations (the heading gives their count) and
                     the states Germany recognises besides them;
    synonyms.txt     words for one thing: no list holds two of a line;
    base-forms.txt   words and their base forms: no list holds a word
                     whose base form differs from it;
  - base forms: no word that hunspell shows to be an adjective with the
    ending -er or -es, a form of a word it knows with the ending -em
    beside it (Süßes, Außerirdischer: süß and süßem), but those that
    base-forms.txt names as their own base forms (Alter, Wunder);
  - no word in two themed lists (every list but ZARMEK.TXT is themed),
    and ZARMEK.TXT, the general list, shares at most
    MAX_SHARED_WITH_GENERAL words with the themed lists.

The board's letters are read from the game's table of them,
src/words/boardletters.h of the source tree the checker is in.

Prints every fault as FILE:LINE: message and exits 1 on any; exits 2 when
the checker cannot run (hunspell or its German dictionary missing, the
board's letters not found).
"""

import codecs
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

# The board's letters come from the game's own table of them, its
# capitals and ß; the small letters are derived (ß is its own).
BOARD_LETTERS_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                    "..", "..", "src", "words", "boardletters.h")
BOARD_LETTERS_LINE = re.compile(
    r'^\s*inline\s+constexpr\s+char16_t\s+kBoardLetters\[\]\s*=\s*u"([^"\\]+)"\s*;', re.M)
BOARD_LETTERS = frozenset()  # read by main()
UNDEFINED_IN_WINDOWS_1252 = frozenset(b"\x81\x8d\x8f\x90\x9d")
# The animals a child names first are Kuh, Reh and Bär: a short word is
# no easier to guess, as each letter is one gap more or less. A line of
# one or two letters is rather a fragment than a word.
MIN_LETTERS = 3
MAX_LETTERS = 25
# A name of the country list: "St. Vincent und die Grenadinen", the
# longest state, has 30 characters.
MIN_NAME_BOARD_LETTERS = 4
MIN_NAME_CHARACTERS = 4
MAX_NAME_CHARACTERS = 40
MAX_ABBREVIATION_LETTERS = 3
# ListFile::maxWordCharacters (src/words/listfilereader.h): the game skips
# a line of more characters, each character a grapheme cluster.
MAX_LINE_CHARACTERS = 80
MAX_EXCEPTION_SHARE = 0.02
DICTIONARY = "de_DE"
EXCEPTIONS_SUFFIX = ".exceptions"
SETUP_HINT = "run scripts/setup-debian.sh to install it"

UNFIT_TABLE = "unfit-words.txt"
MARKS_TABLE = "marks.txt"
STATES_TABLE = "states.txt"
# The headings of the states table, the two reasons a state is in the
# country list; the first gives the count of the names under it.
MEMBERS_HEADING = re.compile(r"^\[members of the United Nations: ([0-9]+)\]$")
RECOGNISED_HEADING = "[recognised by Germany besides them]"
SYNONYMS_TABLE = "synonyms.txt"
BASE_FORMS_TABLE = "base-forms.txt"
# An adjective's strong endings that make a noun of it (ein Außerirdischer,
# Süßes) or stand only before one (großer, süßes). Its weak ending -e is
# the base form of such a noun (der Außerirdische); -en and -em are left
# out, as -en ends every verb (kühlen beside kühl).
ADJECTIVE_ENDINGS = ("er", "es")
ADJECTIVE_DATIVE = "em"
MIN_ADJECTIVE_STEM = 3
COUNTRY_LIST = "LAENDER.TXT"
CITY_LIST = "STAEDTE.TXT"
# The lists whose entries are names as written: of several words, with
# accents on their letters.
NAME_LISTS = (COUNTRY_LIST, CITY_LIST)
GENERAL_LIST = "ZARMEK.TXT"
# The general list holds the words no theme covers.
MAX_SHARED_WITH_GENERAL = 0


def _accented_letters():
    """The letters of Windows-1252 that are a letter of A to Z with marks:
    À ... ÿ, Š, Ž, Ÿ and their small letters (Ä, Ö, Ü too; the board's
    letters are taken first wherever both are asked)."""
    letters = set()
    for b in range(0x80, 0x100):
        try:
            c = bytes([b]).decode("cp1252")
        except UnicodeDecodeError:
            continue
        parts = unicodedata.normalize("NFD", c)
        if (len(parts) > 1 and parts[0].isascii() and parts[0].isalpha()
                and all(unicodedata.combining(m) for m in parts[1:])):
            letters.add(c)
    return frozenset(letters)


ACCENTED_LETTERS = _accented_letters()
# What a name holds beside letters: a blank or a hyphen between two of
# its words, an apostrophe in a word, a full stop after an abbreviation.
NAME_SEPARATORS = " -"
APOSTROPHE = "'"
FULL_STOP = "."
NAME_MARKS = frozenset(NAME_SEPARATORS + APOSTROPHE + FULL_STOP)
# Where a spelling check parts a name into its words.
SPELLING_BREAKS = re.compile(r"[ '\-]")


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


# Grapheme cluster boundaries: Unicode's rules for extended grapheme
# clusters (UAX #29), with the character properties the standard library
# lacks approximated from the general category. A text in Windows-1252
# is counted exactly (one character a byte); so are marks, joiners, emoji
# sequences, flags, Hangul syllables and the signs set before an Arabic
# number.
_PREPEND = frozenset([0x06DD, 0x070F, 0x0890, 0x0891, 0x08E2, 0x110BD, 0x110CD]
                     + list(range(0x0600, 0x0606)))
_ZWJ = 0x200D


def _grapheme_kind(c):
    cp = ord(c)
    category = unicodedata.category(c)
    if cp in _PREPEND:
        return "prepend"
    if cp == _ZWJ:
        return "zwj"
    if (category in ("Mn", "Me") or cp == 0x200C or 0x1F3FB <= cp <= 0x1F3FF
            or 0xE0020 <= cp <= 0xE007F or cp in (0xFF9E, 0xFF9F)):
        return "extend"
    if category in ("Cc", "Cf", "Zl", "Zp", "Cs"):
        return "control"
    if category == "Mc":
        return "spacing mark"
    if 0x1F1E6 <= cp <= 0x1F1FF:
        return "regional"
    if 0x1100 <= cp <= 0x115F or 0xA960 <= cp <= 0xA97F:
        return "L"
    if 0x1160 <= cp <= 0x11A7 or 0xD7B0 <= cp <= 0xD7C6:
        return "V"
    if 0x11A8 <= cp <= 0x11FF or 0xD7CB <= cp <= 0xD7FB:
        return "T"
    if 0xAC00 <= cp <= 0xD7A3:
        return "LV" if (cp - 0xAC00) % 28 == 0 else "LVT"
    if category == "So" or 0x1F000 <= cp <= 0x1FAFF:
        return "pictographic"
    return "other"


def character_count(text):
    """How many characters (grapheme clusters) a player sees in the text."""
    count = 0
    before = None  # kind of the code point before
    pictographic_then_zwj = False  # a pictograph, marks, a joiner: joins a pictograph
    in_pictograph = False
    regionals = 0  # regional indicators in a row
    for c in text:
        kind = _grapheme_kind(c)
        if before is None:
            joins = False
        elif before == "control" or kind == "control":
            joins = False
        elif before == "L" and kind in ("L", "V", "LV", "LVT"):
            joins = True
        elif before in ("LV", "V") and kind in ("V", "T"):
            joins = True
        elif before in ("LVT", "T") and kind == "T":
            joins = True
        elif kind in ("extend", "zwj", "spacing mark") or before == "prepend":
            joins = True
        elif kind == "pictographic" and pictographic_then_zwj:
            joins = True
        elif kind == "regional" and before == "regional" and regionals % 2 == 1:
            joins = True
        else:
            joins = False
        if not joins:
            count += 1
        if kind == "pictographic":
            in_pictograph = True
        elif kind not in ("extend", "zwj"):
            in_pictograph = False
        pictographic_then_zwj = in_pictograph and kind == "zwj"
        regionals = regionals + 1 if kind == "regional" else 0
        before = kind
    return count


def shown(text):
    """The text quoted, with invisible characters escaped."""
    return ascii(text) if any(not c.isprintable() for c in text) else f"'{text}'"


def name_fault(text):
    """What is wrong with the arrangement of a name's words and marks, or
    None. The text holds letters and NAME_MARKS only, and no leading or
    trailing blank."""
    if "  " in text:
        return "double blank"
    if text[0] == "-" or text[-1] == "-":
        return "hyphen at the start or the end"
    if re.search(r"[ -]{2}", text):
        return "blank and hyphen side by side: one of them parts two words"
    pieces = re.split(r"([ -])", text)  # word, separator, word, ...
    for i in range(0, len(pieces), 2):
        word = pieces[i]
        after = pieces[i + 1] if i + 1 < len(pieces) else None
        if FULL_STOP in word:
            letters = word[:-1]
            if (not word.endswith(FULL_STOP) or FULL_STOP in letters or APOSTROPHE in letters
                    or not 1 <= len(letters) <= MAX_ABBREVIATION_LETTERS or after != " "):
                return (f"full stop in '{word}': a full stop ends an abbreviation of 1 to "
                        f"{MAX_ABBREVIATION_LETTERS} letters, and a blank follows it")
        if APOSTROPHE in word and (word.startswith(APOSTROPHE) or word.endswith(APOSTROPHE)
                                   or APOSTROPHE * 2 in word):
            return f"apostrophe in '{word}' not between two letters"
    return None


def entry_faults(text, names):
    """What is wrong with an entry of a list, a line free of leading and
    trailing blanks: [message], empty for a good word, or a good name when
    names is true."""
    problems = []
    allowed = BOARD_LETTERS | ACCENTED_LETTERS | NAME_MARKS if names else BOARD_LETTERS
    strangers = []
    for c in text:
        if c not in allowed and c not in strangers:
            strangers.append(c)
    if strangers:
        listed = " ".join(shown(c) for c in strangers)
        what = "a name may not" if names else "is no board letter"
        problems.append(f"{shown(text)} holds what {what}: {listed}")
    elif names:
        fault = name_fault(text)
        if fault is not None:
            problems.append(f"{shown(text)}: {fault}")
    characters = character_count(text)
    if names:
        board_letters = sum(1 for c in text if c in BOARD_LETTERS)
        if not MIN_NAME_CHARACTERS <= characters <= MAX_NAME_CHARACTERS:
            problems.append(f"{shown(text)} has {characters} characters, not "
                            f"{MIN_NAME_CHARACTERS} to {MAX_NAME_CHARACTERS}")
        elif board_letters < MIN_NAME_BOARD_LETTERS:
            problems.append(f"{shown(text)} has {board_letters} board letters, fewer than "
                            f"{MIN_NAME_BOARD_LETTERS}")
    elif not MIN_LETTERS <= characters <= MAX_LETTERS:
        problems.append(f"{shown(text)} has {characters} letters, not {MIN_LETTERS} to "
                        f"{MAX_LETTERS}")
    return problems


def spelling_words(entry):
    """The words of an entry that hunspell checks: the entry itself, or the
    words of a name parted at blanks, hyphens and apostrophes."""
    return [w for w in SPELLING_BREAKS.split(entry) if w]


def check_list(path, faults, names=False):
    """Checks one list's format and words; names tells whether its entries
    may be names of several words. Returns [(line, word)] of the lines that
    hold a well-formed entry, for the spelling check."""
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
        utf8_line = whole_file_utf8 or is_utf8_with_non_ascii(raw)
        text = raw.decode("utf-8") if utf8_line else decode_windows_1252(raw)
        if whole_file_utf8 and number == 1 and text.startswith("\ufeff"):
            text = text[1:]
        text = unicodedata.normalize("NFC", text)
        characters = character_count(text)
        if characters > MAX_LINE_CHARACTERS:
            faults.add(path, number,
                       f"line of {characters} characters: the game skips lines of more than "
                       f"{MAX_LINE_CHARACTERS} characters")
            continue
        controls = sorted({b for b in raw if (b < 0x20 and b != 0x09) or b == 0x7F})
        if controls:
            listed = ", ".join(f"0x{b:02X}" for b in controls)
            faults.add(path, number,
                       f"control character {listed}: the game would skip this line")
            continue

        if not whole_file_utf8:
            undefined = sorted({b for b in raw if b in UNDEFINED_IN_WINDOWS_1252})
            if undefined and not utf8_line:
                listed = ", ".join(f"0x{b:02X}" for b in undefined)
                faults.add(path, number, f"byte {listed} is undefined in Windows-1252")
            if utf8_line:
                faults.add(path, number, f"line is UTF-8 ({shown(text)}), not Windows-1252")

        if not any(c in BOARD_LETTERS for c in text):
            faults.add(path, number,
                       f"{shown(text)} holds no board letter: the game would skip this line")
            continue
        if text != text.strip():
            faults.add(path, number, f"leading or trailing blank in {shown(text)}")
            text = text.strip()

        problems = entry_faults(text, names)
        for problem in problems:
            faults.add(path, number, problem)
        well_formed = not problems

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
    """Returns the subset of words that hunspell -d de_DE -l rejects; a
    word the dictionary's encoding cannot write (Š in ISO8859-1) it lacks."""
    unwritable = set()
    for word in set(words):
        try:
            word.encode(encoding)
        except UnicodeEncodeError:
            unwritable.add(word)
    unique = sorted(set(words) - unwritable)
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
    return reported | unwritable


def is_board_word(text):
    return bool(text) and all(c in BOARD_LETTERS for c in text)


def read_table(path, faults):
    """Returns [(line, text)] of a table: UTF-8, one entry a line, '#'
    starts a comment; None when the table is missing."""
    try:
        with open(path, "rb") as f:
            data = f.read()
    except FileNotFoundError:
        faults.add(path, None, "the table is missing")
        return None
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.add(path, None, f"the table is not UTF-8 ({e.reason} at byte {e.start})")
        text = data.decode("utf-8", errors="replace")
    entries = []
    for number, line in enumerate(text.splitlines(), start=1):
        entry = line.split("#", 1)[0].strip()
        if entry:
            entries.append((number, entry))
    return entries


class WordTable:
    """A table of words no list may hold (unfit for a family game, brand
    names): a word, a first part ('Bier-') or a last part ('-bier') of
    words."""

    def __init__(self, path, faults):
        self.name = os.path.basename(path)
        self.words, self.first_parts, self.last_parts = {}, [], []
        seen = {}
        for number, entry in read_table(path, faults) or []:
            core = entry[1:] if entry.startswith("-") else entry.removesuffix("-")
            if not is_board_word(core):
                faults.add(path, number,
                           f"'{entry}' is no word, first part ('Wort-') or last part ('-wort')")
                continue
            if entry.lower() in seen:
                faults.add(path, number, f"'{entry}' is listed already on line {seen[entry.lower()]}")
                continue
            seen[entry.lower()] = number
            if entry.endswith("-"):
                self.first_parts.append((core.lower(), entry))
            elif entry.startswith("-"):
                self.last_parts.append((core.lower(), entry))
            else:
                self.words[core.lower()] = entry

    def entry_for(self, word):
        """The table's entry the word falls under, or None."""
        key = word.lower()
        if key in self.words:
            return self.words[key]
        for part, entry in self.first_parts:
            if key.startswith(part):
                return entry
        for part, entry in self.last_parts:
            if key.endswith(part):
                return entry
        return None


def read_states(path, faults):
    """Returns {lower-case name: name} of the states the country list must
    hold, each a name the country list can hold; None when the table is
    missing."""
    entries = read_table(path, faults)
    if entries is None:
        return None
    expected = {}
    seen = {}
    headings = {}  # heading -> its line
    members = None  # [line of the heading, count it gives, names under it]
    heading = None
    for number, name in entries:
        if name.startswith("["):
            match = MEMBERS_HEADING.match(name)
            known = "members" if match else "recognised" if name == RECOGNISED_HEADING else None
            if known is None:
                faults.add(path, number,
                           f"'{name}' is no heading of this table: a state is here as one of "
                           f"the [members of the United Nations: N] or "
                           f"{RECOGNISED_HEADING}")
            elif known in headings:
                what = ("members of the United Nations" if known == "members"
                        else "states Germany recognises besides them")
                faults.add(path, number, f"the heading of the {what} stands on line "
                                         f"{headings[known]} already")
            else:
                headings[known] = number
                if match:
                    members = [number, int(match.group(1)), 0]
            heading = known or "unknown"
            continue
        if heading is None:
            faults.add(path, number,
                       f"'{name}' stands under no heading: say whether it is a member of the "
                       "United Nations or recognised by Germany besides them")
        elif heading == "members" and members is not None:
            members[2] += 1
        problems = entry_faults(name, names=True)
        if problems:
            faults.add(path, number, f"no name the country list can hold: {problems[0]}")
            continue
        if name.lower() in seen:
            faults.add(path, number, f"'{name}' is listed already on line {seen[name.lower()]}")
            continue
        seen[name.lower()] = number
        expected[name.lower()] = name
    if members is None:
        faults.add(path, None, "the table has no heading [members of the United Nations: N]")
    elif members[1] != members[2]:
        faults.add(path, members[0],
                   f"the heading counts {members[1]} members of the United Nations, but "
                   f"{members[2]} {'name stands' if members[2] == 1 else 'names stand'} "
                   "under it")
    return expected


def read_synonyms(path, faults):
    """Returns [(line, [words])] of the groups of words for one thing."""
    groups = []
    for number, entry in read_table(path, faults) or []:
        words = entry.split()
        strangers = [w for w in words if not is_board_word(w)]
        if strangers:
            faults.add(path, number,
                       f"'{strangers[0]}' is no word of board letters (words are separated "
                       "by blanks)")
            continue
        if len(words) < 2 or len({w.lower() for w in words}) != len(words):
            faults.add(path, number, "a group needs two different words at least")
            continue
        groups.append((number, words))
    return groups


def read_base_forms(path, faults):
    """Returns {lower-case word: (line, word, base form)} of the table of
    base forms."""
    forms = {}
    for number, entry in read_table(path, faults) or []:
        words = entry.split()
        if len(words) != 2 or not all(is_board_word(w) for w in words):
            faults.add(path, number,
                       f"'{entry}' is no word and its base form, two words of board letters "
                       "separated by a blank")
            continue
        word, base = words
        if word.lower() in forms:
            faults.add(path, number,
                       f"'{word}' is listed already on line {forms[word.lower()][0]}")
            continue
        forms[word.lower()] = (number, word, base)
    return forms


def adjective_stem(word):
    """The stem the word would have as an adjective with a strong ending
    (süß of Süßes), or None."""
    for ending in ADJECTIVE_ENDINGS:
        if word.endswith(ending) and len(word) - len(ending) >= MIN_ADJECTIVE_STEM:
            return word[:-len(ending)].lower()
    return None


def check_base_forms(tables, lists, words_of, path_of, encoding, faults):
    """No list holds a word the table of base forms names as an inflected
    form, nor a word hunspell shows to be an adjective's inflected form."""
    table = os.path.join(tables, BASE_FORMS_TABLE)
    forms = read_base_forms(table, faults)
    stems = {}  # word -> stem, of the words that may be inflected adjectives
    for name in lists:
        if is_name_list(name):
            continue
        for number, word in words_of[name]:
            entry = forms.get(word.lower())
            if entry is not None:
                table_line, _, base = entry
                if base.lower() != word.lower():
                    faults.add(path_of[name], number,
                               f"'{word}' is an inflected form of '{base}' "
                               f"({BASE_FORMS_TABLE}:{table_line}): a list holds base forms")
                continue
            stem = adjective_stem(word)
            if stem is not None:
                stems[word] = stem
    if not stems:
        return
    probes = [w for stem in stems.values() for w in (stem, stem + ADJECTIVE_DATIVE)]
    rejected = rejected_by_hunspell(probes, encoding)
    for name in lists:
        for number, word in words_of[name]:
            stem = stems.get(word)
            if stem is None or stem in rejected or stem + ADJECTIVE_DATIVE in rejected:
                continue
            base = (stem[0].upper() + stem[1:] + "e") if word[0].isupper() else stem
            faults.add(path_of[name], number,
                       f"'{word}' is an inflected form of the adjective '{stem}' (hunspell "
                       f"knows '{stem}' and '{stem}{ADJECTIVE_DATIVE}'): a list holds base "
                       f"forms ('{base}'); a noun of its own stands in {BASE_FORMS_TABLE} "
                       f"as '{word} {word}'")


def check_tables(folder, tables, lists, words_of, faults):
    """The checks of the tables, and of words across lists."""
    path_of = {name: os.path.join(folder, name) for name in lists}
    by_lower = {name.lower(): name for name in lists}

    for table_name, what, advice in (
            (UNFIT_TABLE, "is unfit for a family game", ""),
            (MARKS_TABLE, "is a brand name or protected mark",
             ": name the thing by its own word")):
        table = WordTable(os.path.join(tables, table_name), faults)
        for name in lists:
            for number, word in words_of[name]:
                entry = table.entry_for(word)
                if entry is not None:
                    faults.add(path_of[name], number,
                               f"'{word}' {what} ({table.name}: '{entry}'){advice}")

    expected = read_states(os.path.join(tables, STATES_TABLE), faults)
    country = by_lower.get(COUNTRY_LIST.lower())
    if expected is not None and country is None:
        faults.add(folder, None, f"there is no country list {COUNTRY_LIST}")
    elif expected is not None:
        held = set()
        for number, word in words_of[country]:
            held.add(word.lower())
            if word.lower() not in expected:
                faults.add(path_of[country], number, f"'{word}' is no state of {STATES_TABLE}")
        for key, word in sorted(expected.items()):
            if key not in held:
                faults.add(path_of[country], None, f"'{word}' of {STATES_TABLE} is missing")

    groups = read_synonyms(os.path.join(tables, SYNONYMS_TABLE), faults)
    for name in lists:
        line_of = {word.lower(): (number, word) for number, word in words_of[name]}
        for table_line, group in groups:
            held = sorted(line_of[w.lower()] for w in group if w.lower() in line_of)
            first_number, first_word = held[0] if held else (None, None)
            for number, word in held[1:]:
                faults.add(path_of[name], number,
                           f"'{word}' and '{first_word}' (line {first_number}) are words for "
                           f"one thing ({SYNONYMS_TABLE}:{table_line}): keep one")

    general = by_lower.get(GENERAL_LIST.lower())
    themed_at = {}  # lower-case word -> (list, line) of its first themed list
    for name in lists:
        if name == general:
            continue
        for number, word in words_of[name]:
            first = themed_at.setdefault(word.lower(), (name, number))
            if first[0] != name:
                faults.add(path_of[name], number,
                           f"'{word}' stands in {first[0]} too (line {first[1]}): "
                           "a word belongs to one themed list at most")
    if general is not None:
        shared = [(number, word, themed_at[word.lower()][0])
                  for number, word in words_of[general] if word.lower() in themed_at]
        if len(shared) > MAX_SHARED_WITH_GENERAL:
            for number, word, other in shared:
                faults.add(path_of[general], number,
                           f"'{word}' stands in {other} too: {general} shares "
                           f"{plural(len(shared), 'word')} with the themed lists, at most "
                           f"{MAX_SHARED_WITH_GENERAL} may")


def read_board_letters(path=BOARD_LETTERS_HEADER):
    """The board's letters, capitals and small, from the game's table."""
    shown_path = os.path.normpath(path)
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        raise CannotCheck(f"the board's letters cannot be read from {shown_path} ({e})") from e
    match = BOARD_LETTERS_LINE.search(text)
    if match is None:
        raise CannotCheck(f"{shown_path} holds no line 'inline constexpr char16_t "
                          "kBoardLetters[] = u\"...\";': the board's letters are not known")
    capitals = match.group(1)
    return frozenset(capitals) | frozenset(c.lower() for c in capitals)


def is_name_list(name):
    """Whether the entries of the list may be names of several words."""
    return name.lower() in (n.lower() for n in NAME_LISTS)


def is_list_name(name):
    return len(name) > 4 and name.lower().endswith(".txt")


def check_folder(folder, tables):
    faults = Faults()
    names = sorted(os.listdir(folder))
    lists = [n for n in names if is_list_name(n) and os.path.isfile(os.path.join(folder, n))]
    exception_files = [n for n in names if n.endswith(EXCEPTIONS_SUFFIX) and
                       len(n) > len(EXCEPTIONS_SUFFIX)]
    if not lists:
        faults.add(folder, None, "no *.TXT word list in the folder")

    words_of = {}
    for name in lists:
        words_of[name] = check_list(os.path.join(folder, name), faults, is_name_list(name))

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

    # An exception that is no word of a well-formed entry of its list is a
    # fault anyway, so the words of the entries are all that hunspell needs
    # to see.
    to_check = [w for ws in words_of.values() for _, entry in ws for w in spelling_words(entry)]
    encoding = dictionary_encoding()
    rejected = rejected_by_hunspell(to_check, encoding)

    for name in lists:
        path = os.path.join(folder, name)
        excepted = {w for _, w in exceptions_of.get(name, ("", []))[1]}
        exceptions_name = os.path.splitext(name)[0] + EXCEPTIONS_SUFFIX
        for number, entry in words_of[name]:
            for word in spelling_words(entry):
                if word in rejected and word not in excepted:
                    of = "" if word == entry else f" of '{entry}'"
                    faults.add(path, number,
                               f"'{word}'{of} is rejected by hunspell -d {DICTIONARY}: "
                               f"misspelled? (if it is right, add it to {exceptions_name})")

    exception_count = 0
    capped_exceptions = 0
    for name, (path, entries) in sorted(exceptions_of.items()):
        in_list = {w for _, entry in words_of[name] for w in spelling_words(entry)}
        exception_count += len(entries)
        if name.lower() != COUNTRY_LIST.lower():
            capped_exceptions += len(entries)
        for number, word in entries:
            if word not in in_list:
                faults.add(path, number, f"'{word}' is no word of {name}: remove it")
            elif word not in rejected:
                faults.add(path, number,
                           f"'{word}' is accepted by hunspell -d {DICTIONARY}: "
                           "the exception is not needed, remove it")

    check_tables(folder, tables, lists, words_of, faults)
    check_base_forms(tables, lists, words_of,
                     {name: os.path.join(folder, name) for name in lists}, encoding, faults)

    word_count = sum(len(ws) for ws in words_of.values())
    # The country list is held to the states table name by name: its
    # exceptions can admit nothing else, and are not capped.
    capped_words = sum(len(ws) for name, ws in words_of.items()
                       if name.lower() != COUNTRY_LIST.lower())
    if capped_exceptions > MAX_EXCEPTION_SHARE * capped_words:
        faults.add(folder, None,
                   f"{capped_exceptions} exceptions are more than {MAX_EXCEPTION_SHARE:.0%} "
                   f"of the {capped_words} words of the lists but {COUNTRY_LIST}")
    return faults, len(lists), word_count, exception_count


def plural(count, noun):
    return f"{count} {noun}" if count == 1 else f"{count} {noun}s"


def main(argv):
    for stream in (sys.stdout, sys.stderr):
        stream.reconfigure(encoding="utf-8", errors="backslashreplace")
    if len(argv) not in (2, 3) or not all(os.path.isdir(a) for a in argv[1:]):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    folder = argv[1]
    tables = argv[2] if len(argv) == 3 else os.path.dirname(os.path.abspath(__file__))
    global BOARD_LETTERS
    try:
        BOARD_LETTERS = read_board_letters()
        faults, list_count, word_count, exception_count = check_folder(folder, tables)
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
