#!/usr/bin/env python3
"""Runs check-word-lists.py on broken copies of a good fixture and checks
that it reports each kind of fault, at the right place, and nothing else.

Usage: test-check-word-lists.py CHECKER FIXTURES_FOLDER

fixtures/good holds a good folder of lists: LISTE.TXT (95 words, line 51 is
the exception Koala), KURZ.txt (5 words), LAENDER.TXT (9 states, among them
"Côte d'Ivoire", "Saudi-Arabien" and "St. Lucia", and Kosovo under the
states table's second heading), LISTE.exceptions and
LAENDER.exceptions (Côte, Ivoire and Lucia: more than 2% of the words, and
good, as the country list's exceptions are not counted); fixtures/tables
holds small tables for it (unfit words, marks, states, words for one
thing, base forms). Each case copies both to a temporary folder,
breaks one thing, runs the checker and expects exit code 1 with exactly
the listed faults (location, and a piece of the message), or exit code 0
where a case lists none (a change the checker must let pass). The good folder
itself must pass; without hunspell or its German dictionary the checker
must stop with exit code 2 and point to scripts/setup-debian.sh.
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

LIST = "LISTE.TXT"
SHORT_LIST = "KURZ.txt"
COUNTRIES = "LAENDER.TXT"
EXCEPTIONS = "LISTE.exceptions"
COUNTRY_EXCEPTIONS = "LAENDER.exceptions"
TABLES = "tables"  # beside the lists folder in each case's copy


def read_lines(folder, name=LIST):
    with open(os.path.join(folder, name), "rb") as f:
        data = f.read()
    assert data.endswith(b"\r\n")
    return data[:-2].split(b"\r\n")


def write_lines(folder, lines, name=LIST, ending=b"\r\n"):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(b"".join(line + ending for line in lines))


def replace_line(number, raw, name=LIST):
    def mutate(folder):
        lines = read_lines(folder, name)
        lines[number - 1] = raw
        write_lines(folder, lines, name)
    return mutate


def append_line(raw, name=LIST):
    def mutate(folder):
        write_lines(folder, read_lines(folder, name) + [raw], name)
    return mutate


def remove_line(number, name):
    def mutate(folder):
        lines = read_lines(folder, name)
        del lines[number - 1]
        write_lines(folder, lines, name)
    return mutate


def remove_file(name):
    def mutate(folder):
        os.remove(os.path.join(folder, name))
    return mutate


def tables_of(folder):
    return os.path.join(os.path.dirname(folder), TABLES)


def add_to_table(name, line):
    def mutate(folder):
        with open(os.path.join(tables_of(folder), name), "a", encoding="utf-8") as f:
            f.write(line + "\n")
    return mutate


def edit_table(name, old, new):
    def mutate(folder):
        path = os.path.join(tables_of(folder), name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        assert old in text
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))
    return mutate


def remove_table(name):
    def mutate(folder):
        os.remove(os.path.join(tables_of(folder), name))
    return mutate


def insert_line(number, raw):
    def mutate(folder):
        lines = read_lines(folder)
        lines.insert(number - 1, raw)
        write_lines(folder, lines)
    return mutate


def end_line_with(number, ending):
    def mutate(folder):
        lines = read_lines(folder)
        data = b"".join(line + (ending if i == number else b"\r\n")
                        for i, line in enumerate(lines, start=1))
        with open(os.path.join(folder, LIST), "wb") as f:
            f.write(data)
    return mutate


def drop_last_line_end(folder):
    lines = read_lines(folder)
    with open(os.path.join(folder, LIST), "wb") as f:
        f.write(b"\r\n".join(lines))


def save_as_utf8(folder):
    lines = read_lines(folder)
    write_lines(folder, [line.decode("cp1252").encode("utf-8") for line in lines])


def duplicate_line(source, target, change=lambda raw: raw):
    def mutate(folder):
        lines = read_lines(folder)
        lines[target - 1] = change(lines[source - 1])
        write_lines(folder, lines)
    return mutate


def add_exception(word, name=EXCEPTIONS):
    def mutate(folder):
        with open(os.path.join(folder, name), "a", encoding="utf-8") as f:
            f.write(word + "\n")
    return mutate


def write_file(name, data):
    def mutate(folder):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    return mutate


def exceptions_in_windows_1252(folder):
    path = os.path.join(folder, EXCEPTIONS)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "wb") as f:
        f.write(("# Beuteltier, schön\n" + text).encode("cp1252"))


def too_many_exceptions(folder):
    # Two more real words the dictionary lacks: 3 exceptions of 102 words.
    write_lines(folder, read_lines(folder, SHORT_LIST) + [b"Hummel", b"Reiher"], SHORT_LIST)
    with open(os.path.join(folder, "KURZ.exceptions"), "w", encoding="utf-8") as f:
        f.write("# Insect and bird the dictionary lacks.\nHummel\nReiher\n")


def steps(*mutations):
    def mutate(folder):
        for m in mutations:
            m(folder)
    return mutate


L = LIST
E = EXCEPTIONS
# name, how to break the good folder, [(location, piece of the message)]
CASES = [
    ("misspelled word", replace_line(3, "Schlüsel".encode("cp1252")),
     [(f"{L}:3", "'Schlüsel' is rejected by hunspell")]),
    ("duplicate", duplicate_line(2, 5), [(f"{L}:5", "is a duplicate of line 2")]),
    ("duplicate but for case", duplicate_line(1, 5, bytes.lower),
     [(f"{L}:5", "'apfel' duplicates 'Apfel' of line 1 but for case")]),
    ("LF line end", end_line_with(7, b"\n"), [(f"{L}:7", "ended by LF alone")]),
    ("lone CR line end", end_line_with(7, b"\r"), [(f"{L}:7", "ended by CR alone")]),
    ("last line not ended", drop_last_line_end, [(f"{L}:95", "last line is not ended by CR LF")]),
    ("UTF-8 line", replace_line(4, "Müll".encode("utf-8")),
     [(f"{L}:4", "line is UTF-8 ('Müll'), not Windows-1252")]),
    ("list saved as UTF-8", save_as_utf8, [(L, "the file is UTF-8, not Windows-1252")]),
    ("line 123", append_line(b"123"),
     [(f"{L}:96", "'123' holds no board letter: the game would skip this line")]),
    ("empty line", insert_line(10, b""), [(f"{L}:10", "empty line")]),
    ("trailing blank", append_line(b"Wiese "), [(f"{L}:96", "leading or trailing blank")]),
    ("leading tab", append_line(b"\tWiese"), [(f"{L}:96", "leading or trailing blank")]),
    ("control character", append_line(b"Wie\x07se"),
     [(f"{L}:96", "control character 0x07: the game would skip this line")]),
    ("line over 80 characters", append_line(b"A" * 81),
     [(f"{L}:96", "line of 81 characters: the game skips lines of more than 80 characters")]),
    ("line of 80 characters", append_line(b"A" * 80), [(f"{L}:96", "has 80 letters, not 3 to 25")]),
    ("UTF-8 line over 80 characters", append_line(("ä" * 81).encode("utf-8")),
     [(f"{L}:96", "line of 81 characters: the game skips lines of more than 80 characters")]),
    # 150 bytes, 100 code points: 50 characters, the letter and its accent joined.
    ("decomposed letters counted as characters", append_line(("a\u0308" * 50).encode("utf-8")),
     [(f"{L}:96", "line is UTF-8"), (f"{L}:96", "has 50 letters, not 3 to 25")]),
    # 95 code points, 5 characters: every mark joins the l before it.
    ("marks counted with their letter", append_line(("Apfel" + "\u0300" * 90).encode("utf-8")),
     [(f"{L}:96", "line is UTF-8"), (f"{L}:96", "holds what is no board letter: '\u0300'")]),
    ("byte undefined in Windows-1252", append_line(b"Wie\x8dse"),
     [(f"{L}:96", "byte 0x8D is undefined in Windows-1252"),
      (f"{L}:96", "holds what is no board letter")]),
    ("no board letter", append_line("Café".encode("cp1252")),
     [(f"{L}:96", "'Café' holds what is no board letter: 'é'")]),
    ("hyphen", append_line(b"Auto-Bahn"),
     [(f"{L}:96", "'Auto-Bahn' holds what is no board letter: '-'")]),
    ("word of 2 letters", append_line(b"Ei"), [(f"{L}:96", "'Ei' has 2 letters, not 3 to 25")]),
    ("word of 3 letters", append_line(b"Ohr"), []),
    ("word of 26 letters", append_line(b"Donaudampfschifffahrtsweg" + b"e"),
     [(f"{L}:96", "has 26 letters, not 3 to 25")]),
    ("unneeded exception", add_exception("Apfel"),
     [(f"{E}:4", "'Apfel' is accepted by hunspell -d de_DE: the exception is not needed")]),
    ("exception not in the list", add_exception("Wombat"),
     [(f"{E}:4", "'Wombat' is no word of LISTE.TXT")]),
    ("exception listed twice", add_exception("Koala"),
     [(f"{E}:4", "'Koala' is listed already on line 3")]),
    ("exception no longer in the list", replace_line(51, b"Wiese"),
     [(f"{E}:3", "'Koala' is no word of LISTE.TXT")]),
    ("exceptions without a list", write_file("WAISE.exceptions", b"Koala\n"),
     [("WAISE.exceptions", "there is no list WAISE.TXT")]),
    ("exceptions not UTF-8", exceptions_in_windows_1252,
     [(E, "the exceptions file is not UTF-8")]),
    ("exceptions over 2% of the words", too_many_exceptions,
     [(".", "3 exceptions are more than 2% of the 102 words of the lists but LAENDER.TXT")]),
    ("misspelled word in the second list, lower-case ending",
     steps(lambda folder: write_lines(folder, read_lines(folder, SHORT_LIST) + [b"Hauss"],
                                      SHORT_LIST)),
     [(f"{SHORT_LIST}:6", "'Hauss' is rejected by hunspell")]),
    ("unfit word, first part and last part",
     steps(append_line(b"Krieg"), append_line(b"Biergarten"), append_line(b"Weizenbier")),
     [(f"{L}:96", "'Krieg' is unfit for a family game (unfit-words.txt: 'Krieg')"),
      (f"{L}:97", "'Biergarten' is unfit for a family game (unfit-words.txt: 'Bier-')"),
      (f"{L}:98", "'Weizenbier' is unfit for a family game (unfit-words.txt: '-bier')")]),
    ("brand name and first part of marks",
     steps(append_line(b"Tesafilm"), append_line(b"Bundesligaspiel", SHORT_LIST)),
     [(f"{L}:96", "'Tesafilm' is a brand name or protected mark (marks.txt: 'Tesafilm'): "
                  "name the thing by its own word"),
      (f"{SHORT_LIST}:6", "'Bundesligaspiel' is a brand name or protected mark (marks.txt: "
                          "'Bundesliga-')")]),
    ("unfit word in a second list", append_line(b"Krieg", SHORT_LIST),
     [(f"{SHORT_LIST}:6", "'Krieg' is unfit for a family game")]),
    ("state missing from the country list", remove_line(1, COUNTRIES),
     [(COUNTRIES, "'Belgien' of states.txt is missing")]),
    ("no state in the country list", append_line(b"Berlin", COUNTRIES),
     [(f"{COUNTRIES}:10", "'Berlin' is no state of states.txt")]),
    ("state under another name than the table's",
     replace_line(9, "Großbritannien".encode("cp1252"), COUNTRIES),
     [(f"{COUNTRIES}:9", "'Großbritannien' is no state of states.txt"),
      (COUNTRIES, "'Vereinigtes Königreich' of states.txt is missing")]),
    *[(f"name in the country list: {what}", append_line(name.encode("cp1252"), COUNTRIES),
       [(f"{COUNTRIES}:10", piece)])
      for what, name, piece in [
          ("double blank", "Costa  Rica", "'Costa  Rica': double blank"),
          ("trailing hyphen", "Guinea-", "'Guinea-': hyphen at the start or the end"),
          ("leading hyphen", "-Bissau", "'-Bissau': hyphen at the start or the end"),
          ("blank beside a hyphen", "Guinea -Bissau",
           "'Guinea -Bissau': blank and hyphen side by side"),
          ("typographic apostrophe", "Côte d\u2019Ivoire",
           "'Côte d\u2019Ivoire' holds what a name may not: '\u2019'"),
          ("stray character", "Trinidad & Tobago",
           "'Trinidad & Tobago' holds what a name may not: '&'"),
          ("tab between words", "Sri\tLanka", "holds what a name may not: '\\t'"),
          ("full stop ending a name", "Lucia St.", "full stop in 'St.'"),
          ("full stop before a hyphen", "St.-Lucia", "full stop in 'St.'"),
          ("full stop before a letter", "St.Lucia", "full stop in 'St.Lucia'"),
          ("full stop after four letters", "Sankt. Lucia", "full stop in 'Sankt.'"),
          ("apostrophe ending a word", "Côte d' Ivoire",
           "apostrophe in 'd'' not between two letters"),
          ("three board letters", "Tôt-Té", "'Tôt-Té' has 3 board letters, fewer than 4"),
      ]],
    ("names of 40 characters and of 41",
     steps(add_to_table("states.txt", "Vereinigte Arabische Emirate und Staaten"),
           add_to_table("states.txt", "Vereinigte Arabische Emirate oder Staaten"),
           append_line(b"Vereinigte Arabische Emirate und Staaten", COUNTRIES),
           append_line(b"Vereinigte Arabische Emirate oder Staaten", COUNTRIES)),
     [(f"{TABLES}/states.txt:16", "no name the country list can hold: 'Vereinigte Arabische "
                                  "Emirate oder Staaten' has 41 characters, not 4 to 40"),
      (f"{COUNTRIES}:11", "has 41 characters, not 4 to 40")]),
    ("state under no heading of the states table",
     edit_table("states.txt", "[members of the United Nations: 8]\nBelgien\n",
                "Belgien\n[members of the United Nations: 7]\n"),
     [(f"{TABLES}/states.txt:4", "'Belgien' stands under no heading: say whether it is a "
                                 "member of the United Nations or recognised by Germany")]),
    ("members of the United Nations fewer than their heading counts",
     edit_table("states.txt", "[members of the United Nations: 8]", "[members of the United Nations: 9]"),
     [(f"{TABLES}/states.txt:4", "the heading counts 9 members of the United Nations, but 8 "
                                 "names stand under it")]),
    ("state moved from the second heading to the members",
     edit_table("states.txt", "[recognised by Germany besides them]\nKosovo\n",
                "Kosovo\n[recognised by Germany besides them]\n"),
     [(f"{TABLES}/states.txt:4", "the heading counts 8 members of the United Nations, but 9 "
                                 "names stand under it")]),
    ("headings of the states table unknown, twice and missing",
     steps(edit_table("states.txt", "[members of the United Nations: 8]",
                      "[members of the United Nations]"),
           add_to_table("states.txt", "[recognised by Germany besides them]")),
     [(f"{TABLES}/states.txt:4", "'[members of the United Nations]' is no heading of this "
                                 "table"),
      (f"{TABLES}/states.txt:15", "the heading of the states Germany recognises besides them "
                                  "stands on line 13 already"),
      (f"{TABLES}/states.txt", "the table has no heading [members of the United Nations: N]")]),
    ("misspelled word of a name",
     steps(add_to_table("states.txt", "Vereinigte Staatten"),
           append_line(b"Vereinigte Staatten", COUNTRIES)),
     [(f"{COUNTRIES}:10", "'Staatten' of 'Vereinigte Staatten' is rejected by hunspell")]),
    ("name with a letter of Windows-1252 beyond Latin-1",
     steps(add_to_table("states.txt", "Šumava"),
           append_line("Šumava".encode("cp1252"), COUNTRIES)),
     [(f"{COUNTRIES}:10", "'Šumava' is rejected by hunspell")]),
    ("unneeded exception for a word of a name", add_exception("Saudi", COUNTRY_EXCEPTIONS),
     [(f"{COUNTRY_EXCEPTIONS}:6", "'Saudi' is accepted by hunspell -d de_DE")]),
    ("exception for no word of a name", add_exception("Nevis", COUNTRY_EXCEPTIONS),
     [(f"{COUNTRY_EXCEPTIONS}:6", "'Nevis' is no word of LAENDER.TXT")]),
    ("city list: names with accents and of two words, spelled word by word",
     write_file("STAEDTE.TXT", "Reykjavík\r\nSchwäbisch Hall\r\nBad Sägingen\r\n".encode("cp1252")),
     [("STAEDTE.TXT:1", "'Reykjavík' is rejected by hunspell"),
      ("STAEDTE.TXT:3", "'Sägingen' of 'Bad Sägingen' is rejected by hunspell")]),
    ("name of several words in another list", append_line(b"Costa Rica"),
     [(f"{L}:96", "'Costa Rica' holds what is no board letter: ' '")]),
    ("name with an accent and an apostrophe in another list",
     append_line("Côte d'Ivoire".encode("cp1252"), SHORT_LIST),
     [(f"{SHORT_LIST}:6", "'Côte d'Ivoire' holds what is no board letter: 'ô' ' ' '''")]),
    ("table line naming the list's word after '='",
     add_to_table("states.txt", "Vereinigtes Königreich = Großbritannien"),
     [(f"{TABLES}/states.txt:15", "no name the country list can hold")]),
    ("no country list", remove_file(COUNTRIES),
     [(".", "there is no country list LAENDER.TXT"),
      (COUNTRY_EXCEPTIONS, "there is no list LAENDER.TXT for these exceptions")]),
    ("two words for one thing in a list", append_line(b"Semmel"),
     [(f"{L}:96", "'Semmel' and 'Brötchen' (line 6) are words for one thing (synonyms.txt:2)")]),
    ("word in two themed lists", append_line(b"Haus"),
     [(f"{L}:96", "'Haus' stands in KURZ.txt too (line 1): a word belongs to one themed list")]),
    ("general list shares a word with a themed list",
     write_file("ZARMEK.TXT", b"Wiese\r\nHaus\r\n"),
     [("ZARMEK.TXT:2", "'Haus' stands in KURZ.txt too: ZARMEK.TXT shares 1 word with the "
                       "themed lists, at most 0 may")]),
    ("adjectives with a strong ending, as nouns and as adjectives",
     steps(append_line(b"Au\xdferirdischer"), append_line(b"S\xfc\xdfes"), append_line(b"gro\xdfer")),
     [(f"{L}:96", "'Außerirdischer' is an inflected form of the adjective 'außerirdisch' "
                  "(hunspell knows 'außerirdisch' and 'außerirdischem'): a list holds base "
                  "forms ('Außerirdische')"),
      (f"{L}:97", "'Süßes' is an inflected form of the adjective 'süß'"),
      (f"{L}:98", "'großer' is an inflected form of the adjective 'groß'")]),
    ("base forms ending in -er and -es pass",
     steps(append_line(b"sauber"), append_line(b"lecker"), append_line(b"Hindernis"),
           append_line(b"Zeugnis"), append_line(b"Leiter"), append_line(b"Alter")), []),
    ("noun of its own the table of base forms lacks", append_line(b"Wunder"),
     [(f"{L}:96", "'Wunder' is an inflected form of the adjective 'wund' (hunspell knows "
                  "'wund' and 'wundem'): a list holds base forms ('Wunde'); a noun of its own "
                  "stands in base-forms.txt as 'Wunder Wunder'")]),
    ("inflected form the table of base forms names", append_line(b"Nudeln", SHORT_LIST),
     [(f"{SHORT_LIST}:6", "'Nudeln' is an inflected form of 'Nudel' (base-forms.txt:4): a "
                          "list holds base forms")]),
    ("malformed entries in the table of base forms",
     steps(add_to_table("base-forms.txt", "Nudeln"), add_to_table("base-forms.txt", "Alter alt"),
           add_to_table("base-forms.txt", "Fisch-e Fisch")),
     [(f"{TABLES}/base-forms.txt:5", "'Nudeln' is no word and its base form"),
      (f"{TABLES}/base-forms.txt:6", "'Alter' is listed already on line 3"),
      (f"{TABLES}/base-forms.txt:7", "'Fisch-e Fisch' is no word and its base form")]),
    ("group of one word in the synonyms table", add_to_table("synonyms.txt", "Semmel"),
     [(f"{TABLES}/synonyms.txt:4", "a group needs two different words at least")]),
    ("malformed entry in the unfit table", add_to_table("unfit-words.txt", "-Bier-"),
     [(f"{TABLES}/unfit-words.txt:6", "'-Bier-' is no word, first part")]),
    ("table missing", remove_table("states.txt"),
     [(f"{TABLES}/states.txt", "the table is missing")]),
]


def faults_of(output, folder):
    """The (location, message) of each fault line, the folder prefix cut;
    a table's location is tables/NAME."""
    tables = tables_of(folder)
    faults = []
    for line in output.splitlines():
        if line.startswith(("FAILED:", "OK:")):
            continue
        location, _, message = line.partition(": ")
        if location == folder:
            location = "."
        elif location.startswith(folder + os.sep):
            location = location[len(folder) + 1:]
        elif location.startswith(tables + os.sep):
            location = TABLES + "/" + location[len(tables) + 1:]
        faults.append((location, message))
    return faults


def run_checker(checker, folder, tables, env=None):
    return subprocess.run([sys.executable, checker, folder, tables], capture_output=True,
                          encoding="utf-8", errors="backslashreplace", env=env, timeout=300)


def check_case(checker, good, tables, mutate, expected):
    with tempfile.TemporaryDirectory() as temp:
        folder = os.path.join(temp, "lists")
        shutil.copytree(good, folder)
        shutil.copytree(tables, tables_of(folder))
        mutate(folder)
        run = run_checker(checker, folder, tables_of(folder))
        problems = []
        code = 1 if expected else 0
        if run.returncode != code:
            problems.append(f"exit code {run.returncode}, not {code}")
        faults = faults_of(run.stdout, folder)
        unmatched = list(faults)
        for location, piece in expected:
            match = next((f for f in unmatched if f[0] == location and piece in f[1]), None)
            if match is None:
                problems.append(f"no fault at {location} saying \"{piece}\"")
            else:
                unmatched.remove(match)
        for location, message in unmatched:
            problems.append(f"unexpected fault {location}: {message}")
        if problems and (run.stdout or run.stderr):
            problems.append("output:\n" + run.stdout + run.stderr)
        return problems


def check_good(checker, good, tables):
    run = run_checker(checker, good, tables)
    if run.returncode != 0 or not run.stdout.startswith("OK:"):
        return [f"exit code {run.returncode}, output:\n{run.stdout}{run.stderr}"]
    return []


def check_cannot_run(checker, good, tables, fake_hunspell, piece):
    """Runs the checker with a PATH holding only a fake hunspell (or none)."""
    with tempfile.TemporaryDirectory() as bin_folder:
        if fake_hunspell is not None:
            path = os.path.join(bin_folder, "hunspell")
            with open(path, "w", encoding="ascii") as f:
                f.write(fake_hunspell)
            os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)
        env = dict(os.environ, PATH=bin_folder)
        run = run_checker(checker, good, tables, env)
    problems = []
    if run.returncode != 2:
        problems.append(f"exit code {run.returncode}, not 2")
    if piece not in run.stderr or "run scripts/setup-debian.sh" not in run.stderr:
        problems.append(f"no message saying \"{piece}\" and \"run scripts/setup-debian.sh\"")
    if problems:
        problems.append("output:\n" + run.stdout + run.stderr)
    return problems


BOARD_HEADER = os.path.join("src", "words", "boardletters.h")


def copied_checker(checker, temp, header_text):
    """A copy of the checker in a source tree of its own whose table of the
    board's letters holds header_text (no table when None)."""
    wordlists = os.path.join(temp, "tests", "wordlists")
    os.makedirs(wordlists)
    copy = shutil.copy(checker, wordlists)
    if header_text is not None:
        header = os.path.join(temp, BOARD_HEADER)
        os.makedirs(os.path.dirname(header))
        with open(header, "w", encoding="utf-8") as f:
            f.write(header_text)
    return copy


def game_board_header(checker):
    path = os.path.join(os.path.dirname(os.path.abspath(checker)), "..", "..", BOARD_HEADER)
    with open(path, encoding="utf-8") as f:
        return f.read()


def check_board_without(checker, good, tables, letter):
    """The game's table of the board's letters without one letter: a word
    holding it is no word of board letters."""
    header = game_board_header(checker)
    if letter not in header:
        return [f"the game's table of the board's letters holds no {letter}"]
    capitals = header.split("kBoardLetters[] = u\"", 1)[1].split("\"", 1)[0]
    header = header.replace(capitals, capitals.replace(letter, ""), 1)
    with tempfile.TemporaryDirectory() as temp:
        copy = copied_checker(checker, os.path.join(temp, "source"), header)
        folder = os.path.join(temp, "lists")
        shutil.copytree(good, folder)
        append_line(b"Yacht")(folder)
        run = run_checker(copy, folder, tables)
    problems = []
    if run.returncode != 1:
        problems.append(f"exit code {run.returncode}, not 1")
    faults = faults_of(run.stdout, folder)
    if faults != [(f"{LIST}:96", "'Yacht' holds what is no board letter: 'Y'")]:
        problems.append("output:\n" + run.stdout + run.stderr)
    return problems


def check_board_unknown(checker, good, tables, header_text):
    """No table of the board's letters, or none the checker can read."""
    with tempfile.TemporaryDirectory() as temp:
        copy = copied_checker(checker, temp, header_text)
        run = run_checker(copy, good, tables)
    problems = []
    if run.returncode != 2:
        problems.append(f"exit code {run.returncode}, not 2")
    if "boardletters.h" not in run.stderr or "board's letters" not in run.stderr:
        problems.append("no message naming boardletters.h and the board's letters")
    if problems:
        problems.append("output:\n" + run.stdout + run.stderr)
    return problems


MISSING_DICTIONARY = """#!/bin/sh
echo 'Can'"'"'t open affix or dictionary files for dictionary named "de_DE".' >&2
exit 1
"""


def main(argv):
    for stream in (sys.stdout, sys.stderr):
        stream.reconfigure(encoding="utf-8", errors="backslashreplace")
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[3], file=sys.stderr)
        return 2
    checker, fixtures = argv[1], argv[2]
    good = os.path.join(fixtures, "good")
    tables = os.path.join(fixtures, TABLES)
    results = [("good lists pass", check_good(checker, good, tables))]
    for name, mutate, expected in CASES:
        results.append((name, check_case(checker, good, tables, mutate, expected)))
    results.append(("hunspell missing",
                    check_cannot_run(checker, good, tables, None, "hunspell is missing")))
    results.append(("German dictionary missing",
                    check_cannot_run(checker, good, tables, MISSING_DICTIONARY,
                                     "German dictionary de_DE is missing")))
    results.append(("board's letters read from the game's table",
                    check_board_without(checker, good, tables, "Y")))
    results.append(("game's table of the board's letters missing",
                    check_board_unknown(checker, good, tables, None)))
    results.append(("game's table of the board's letters without its line",
                    check_board_unknown(checker, good, tables,
                                        "inline constexpr char kBoardLetters[] = \"AB\";\n")))
    failed = 0
    for name, problems in results:
        if problems:
            failed += 1
            print(f"FAIL {name}")
            for p in problems:
                print("    " + p.replace("\n", "\n    "))
        else:
            print(f"ok   {name}")
    print(f"{len(results) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
