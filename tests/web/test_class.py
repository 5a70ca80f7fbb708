"""The page for a class, in a real browser: a teacher's lists in the folder
"wortlisten" beside the page, named in its index "verzeichnis.txt", and
what a screen reader hears, read from Chromium's accessibility tree (the
page's live region, a log) as a screen reader reads it. The page of
dist/web/ is copied with a folder of lists of each test's own, served on
the loopback address and played in headless Chromium by keyboard, as a
blind pupil plays it.

The words heard are the desktop's, as Orca says them: "Treffer, E. Lücke,
e, …", "Wörterlisten gezeigt, 9 Dateien, mit Tab nach dem Knopf Tipp.",
each box by its title,
its text and its buttons.

    tests/web/test_class.py [DIST]    default: dist/web of the checkout
"""

import os
import shutil
import sys
import tempfile
import threading
import time
import unittest

from chromium import Chromium
from pageserver import PageServer

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.path.join(ROOT, "dist", "web")
PAGE = (1280, 800)
FIRST_FRAME = "performance.getEntriesByName('zarmek-first-frame').length > 0"
THE_GAMES_LISTS = ["BERUFE.TXT", "ESSEN.TXT", "LAENDER.TXT", "PFLANZEN.TXT", "SCHULE.TXT",
                   "SPORT.TXT", "STAEDTE.TXT", "TIERE.TXT", "ZARMEK.TXT"]
PATIENCE = 15  # seconds for the page to say something; it gives up on a server after 4
START_OVER = ("Wörterliste. Es wurden alle Wörter erraten, die Liste beginnt nun von vorn! "
              "Knopf OK.")


def key_of(name):
    """A key as a German keyboard sends it: (key, code, text, key code)."""
    named = {"Tab": ("Tab", "Tab", None, 9), "Enter": ("Enter", "Enter", "\r", 13),
             "Escape": ("Escape", "Escape", None, 27), "Down": ("ArrowDown", "ArrowDown", None, 40),
             "End": ("End", "End", None, 35), "Home": ("Home", "Home", None, 36), "Space": (" ", "Space", " ", 32)}
    if name in named:
        return named[name]
    return (name, "Key" + name.upper(), name, ord(name.upper()))


class ClassPage(unittest.TestCase):
    """One browser for all; each test serves a page of its own."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(DIST, "index.html")):
            raise unittest.SkipTest("no page in %s: run scripts/build-web.sh" % DIST)
        cls.browser = Chromium(*PAGE, extra_args=["--enable-unsafe-swiftshader"])
        cls.urls = []
        cls.paused = []
        cls.browser.listen(cls._record)
        for domain in ("Network", "Page", "Accessibility", "Runtime"):
            cls.browser.call(domain + ".enable")
        cls.browser.call("Emulation.setDeviceMetricsOverride", width=PAGE[0], height=PAGE[1],
                         deviceScaleFactor=1, mobile=False)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()

    @classmethod
    def _record(cls, message):
        method = message.get("method")
        if method == "Network.requestWillBeSent":
            cls.urls.append(message["params"]["request"]["url"])
        elif method == "Debugger.paused":
            cls.paused.append(message["params"])

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="zarmek-web-class-")
        self.site = os.path.join(self.work, "site")
        shutil.copytree(DIST, self.site)
        shutil.rmtree(os.path.join(self.site, "wortlisten"), ignore_errors=True)
        self.urls.clear()
        self.told = 0  # the number of the live region's line heard last

    def tearDown(self):
        if getattr(self, "server", None):
            self.server.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- the page ---------------------------------------------------------

    def serve(self, index=None, lists=None):
        """Serves the page with the folder of lists beside it: the index's
        text (None: no index, no folder) and the lists, by name."""
        if index is not None:
            folder = os.path.join(self.site, "wortlisten")
            os.makedirs(folder, exist_ok=True)
            with open(os.path.join(folder, "verzeichnis.txt"), "wb") as f:
                f.write(index.encode("utf-8"))
            for name, content in (lists or {}).items():
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(content)
        self.server = PageServer(self.site)
        self.browser.call("Page.navigate", url=self.server.url)
        self.browser.wait_for(FIRST_FRAME, timeout=60)

    def key(self, *names):
        for name in names:
            self.browser.key(*key_of(name))
            self.settle()

    def settle(self):
        self.browser.evaluate("new Promise(r => requestAnimationFrame(() => "
                              "requestAnimationFrame(() => setTimeout(r, 50))))")

    def live_region(self):
        """The lines of the page's live regions as the accessibility tree
        holds them, each with its node's number, which grows with each line
        the page adds."""
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        by_id = {node["nodeId"]: node for node in nodes}

        def text_of(node):
            if node.get("role", {}).get("value") == "StaticText":
                return node.get("name", {}).get("value", "")
            return "".join(text_of(by_id[child]) for child in node.get("childIds", [])
                           if child in by_id)

        lines = []
        for node in nodes:
            live = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            if live.get("live") in ("polite", "assertive"):
                for child in node.get("childIds", []):
                    if child in by_id:
                        lines.append((by_id[child].get("backendDOMNodeId", 0),
                                      " ".join(text_of(by_id[child]).split())))
        return lines

    def new_lines(self):
        return [(number, line) for number, line in self.live_region() if number > self.told]

    def hear(self, text, exactly=True):
        """Waits until the live region adds a line that is text (or holds
        it, or starts with it); returns it. What the region added before it
        counts as heard."""
        deadline = time.monotonic() + PATIENCE
        while True:
            for number, line in self.new_lines():
                if line == text or (not exactly and line.startswith(text)):
                    self.told = number
                    self.heard = line
                    return line
            if time.monotonic() > deadline:
                self.fail("not heard: %r; the live region holds %r" % (text, self.live_region()))
            time.sleep(0.1)

    def tab_to(self, text, exactly=True):
        """Presses Tab until the focus reaches what is heard as text."""
        for _ in range(10):
            self.key("Tab")
            for number, line in self.new_lines():
                self.told = number
                if line == text or (not exactly and line.startswith(text)):
                    return line
        self.fail("Tab does not reach %r" % text)

    def offered_lists(self, count):
        """Shows the file list and walks it by keyboard to its end: the
        names it offers, in its order, as they are heard."""
        self.tab_to("Liste")
        self.key("Space")
        # Shown still after a list that failed: then the button hides it.
        if self.hear("Wörterlisten ", exactly=False) == "Wörterlisten ausgeblendet.":
            self.key("Space")
            self.hear("Wörterlisten ", exactly=False)
        self.assertEqual(self.heard,
                         "Wörterlisten gezeigt, %d Dateien, mit Tab nach dem Knopf Tipp." % count)
        entered = self.tab_to("Wörterlisten, ", exactly=False)[len("Wörterlisten, "):]
        # From its first entry, where it is not there already.
        self.key("Home")
        time.sleep(0.3)
        moved = self.new_lines()
        if moved:
            self.told = moved[-1][0]
        names = [moved[-1][1] if moved else entered]
        for _ in range(count):
            self.key("Down")
            names.append(self.hear("", exactly=False))
        return names

    def choose_in_file_list(self, name, names):
        """With the file list focused on its last entry, moves up to name
        and chooses it."""
        for _ in range(len(names) - 1 - names.index(name)):
            self.browser.key("ArrowUp", "ArrowUp", None, 38)
            self.settle()
        if names.index(name) != len(names) - 1:
            self.hear(name)
        self.key("Enter")

    def assertNothingFetchedBut(self, allowed):
        """Every request of the page went to its own server, and asked for
        one of its files or one of allowed."""
        own = set(self.server.files()) | {"/"} | set(allowed)
        for url in self.urls:
            if url.startswith(("blob:", "data:")):
                continue
            self.assertTrue(url.startswith(self.server.url), "fetched elsewhere: " + url)
        for _, path, _ in self.server.requests:
            self.assertIn(path, own, "asked for")

    # --- lists beside the page --------------------------------------------

    def test_a_list_named_in_the_index_is_offered_in_german_order_and_plays(self):
        self.serve("# Unsere Listen\r\n  klasse5a.txt \r\nÄpfel.TXT\r\nklasse5a.txt\r\n",
                   {"klasse5a.txt": b"Ab\r\n", "Äpfel.TXT": "Äpfel\r\n".encode("cp1252")})
        self.hear("Neues Wort, ", exactly=False)
        # Asked for the index only, until a list is chosen.
        self.assertEqual([p for _, p, _ in self.server.requests if "wortlisten" in p],
                         ["/wortlisten/verzeichnis.txt"])
        names = self.offered_lists(11)
        self.assertEqual(names, ["Äpfel.TXT", "BERUFE.TXT", "ESSEN.TXT", "klasse5a.txt",
                                 "LAENDER.TXT", "PFLANZEN.TXT", "SCHULE.TXT", "SPORT.TXT",
                                 "STAEDTE.TXT", "TIERE.TXT", "ZARMEK.TXT", "Eigene Liste …"])
        self.choose_in_file_list("klasse5a.txt", names)
        self.hear("Wörterliste klasse5a.txt geladen, 1 Wort. Neues Wort, 2 Zeichen.")
        self.key("a")
        self.hear("Treffer, A. groß A, Lücke.")
        self.key("b")
        self.hear("Riviridovov. Du hast gewonnen! Das Wort war Ab. Treffer, B. Knopf OK.")
        self.assertIn(("GET", "/wortlisten/klasse5a.txt", 200), self.server.requests)
        self.key("Enter")
        self.hear(START_OVER)
        self.key("Enter")
        # A name beyond ASCII is asked for by its UTF-8, percent-encoded.
        names = self.offered_lists(11)
        self.choose_in_file_list("Äpfel.TXT", names)
        self.hear("Wörterliste Äpfel.TXT geladen, 1 Wort. Neues Wort, 5 Zeichen.")
        self.assertIn(("GET", "/wortlisten/%C3%84pfel.TXT", 200), self.server.requests)

    def test_a_zarmek_txt_beside_the_page_is_the_list_the_game_starts_with(self):
        # In any case, as the desktop takes it; it stands in for the game's
        # own ZARMEK.TXT, which the file list then offers no more.
        self.serve("zarmek.txt\n", {"zarmek.txt": b"Uhu\n"})
        self.hear("Neues Wort, 3 Zeichen.")
        self.key("u")
        self.hear("Treffer, U. groß U, Lücke, u.")
        self.key("h")
        self.hear("Riviridovov. Du hast gewonnen! Das Wort war Uhu. Treffer, H. Knopf OK.")
        self.key("Enter")
        self.hear(START_OVER)
        self.key("Enter")
        names = self.offered_lists(9)
        self.assertIn("zarmek.txt", names)
        self.assertNotIn("ZARMEK.TXT", names)

    def test_without_an_index_only_the_games_lists_are_offered_without_a_word(self):
        self.serve(None)
        self.hear("Neues Wort, ", exactly=False)
        self.assertEqual(self.offered_lists(9), THE_GAMES_LISTS + ["Eigene Liste …"])
        self.assertFalse([line for line in self.live_region() if "Ladefehler" in line])
        self.assertIn(("GET", "/wortlisten/verzeichnis.txt", 404), self.server.requests)

    def test_a_name_that_leads_elsewhere_is_neither_offered_nor_fetched(self):
        # A server of another origin that holds the list asked for; a file
        # beside the served folder; names that try to reach them.
        elsewhere_folder = os.path.join(self.work, "elsewhere")
        os.makedirs(elsewhere_folder)
        with open(os.path.join(elsewhere_folder, "FREMD.TXT"), "wb") as f:
            f.write(b"Fremd\n")
        with open(os.path.join(self.work, "GEHEIM.TXT"), "wb") as f:
            f.write(b"Geheim\n")
        with PageServer(elsewhere_folder) as elsewhere:
            host = elsewhere.url.split("//")[1].rstrip("/")
            index = "\n".join([
                "../GEHEIM.TXT", "..\\GEHEIM.TXT", "wortlisten/../../GEHEIM.TXT",
                "unter/ordner.TXT", "/GEHEIM.TXT", elsewhere.url + "FREMD.TXT",
                "//%s/FREMD.TXT" % host, "%s/FREMD.TXT" % host, "javascript:alert(1).txt",
                "C:FREMD.TXT", ".versteckt.TXT",
                # No more than a name, whatever it looks like when decoded.
                "%2e%2e%2fGEHEIM.TXT"]) + "\n"
            self.serve(index)
            self.hear("Neues Wort, ", exactly=False)
            names = self.offered_lists(10)
            self.assertEqual(names, ["%2e%2e%2fGEHEIM.TXT"] + THE_GAMES_LISTS
                             + ["Eigene Liste …"])
            self.choose_in_file_list("%2e%2e%2fGEHEIM.TXT", names)
            self.hear("Ladefehler. Datei '%2e%2e%2fGEHEIM.TXT' wurde nicht gefunden. "
                      "Die bisherige Wörterliste bleibt erhalten! Knopf OK.")
            self.assertEqual(elsewhere.requests, [])
        self.assertNothingFetchedBut(["/wortlisten/verzeichnis.txt",
                                      "/wortlisten/%252e%252e%252fGEHEIM.TXT"])
        self.assertFalse([p for _, p, _ in self.server.requests if "FREMD" in p])

    def test_a_list_the_server_does_not_have_is_told_when_chosen_and_the_game_goes_on(self):
        self.serve("FEHLT.TXT\nZARMEK.TXT\n", {"ZARMEK.TXT": b"Lesebuch\n"})
        self.hear("Neues Wort, 8 Zeichen.")
        self.key("e")
        self.hear("Treffer, E. Lücke, e, Lücke, e, 4 Lücken.")
        names = self.offered_lists(10)
        self.choose_in_file_list("FEHLT.TXT", names)
        self.hear("Ladefehler. Datei 'FEHLT.TXT' wurde nicht gefunden. "
                  "Die bisherige Wörterliste bleibt erhalten! Knopf OK.")
        self.key("Enter")
        # The same game: its E was guessed before.
        self.key("e")
        self.hear("Treffer, E, schon geraten. Lücke, e, Lücke, e, 4 Lücken.")

    def test_a_list_from_a_server_that_does_not_answer_is_given_up_and_the_game_goes_on(self):
        self.serve("STOCKT.TXT\nZARMEK.TXT\n", {"ZARMEK.TXT": b"Lesebuch\n"})
        self.server.stalled.add("/wortlisten/STOCKT.TXT")
        self.hear("Neues Wort, 8 Zeichen.")
        names = self.offered_lists(10)
        self.choose_in_file_list("STOCKT.TXT", names)
        # While the list is awaited the game takes no command: the letter
        # typed meanwhile is no guess.
        self.key("e")
        self.hear("Ladefehler. Datei 'STOCKT.TXT' antwortet nicht. "
                  "Die bisherige Wörterliste bleibt erhalten! Knopf OK.")
        self.key("Enter")
        self.key("e")
        self.hear("Treffer, E. Lücke, e, Lücke, e, 4 Lücken.")

    # --- what a screen reader hears ---------------------------------------

    def test_a_screen_reader_hears_each_turn_box_list_and_the_information_window(self):
        self.serve("ZARMEK.TXT\n", {"ZARMEK.TXT": b"Lesebuch\n"})
        # The game's surface: named, and an application, whose keys a
        # screen reader hands to it.
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        surfaces = [n for n in nodes if n.get("role", {}).get("value") == "application"]
        self.assertEqual([n.get("name", {}).get("value") for n in surfaces], ["RYF-Riviridovov"])
        self.hear("Neues Wort, 8 Zeichen.")
        self.hear("Buchstaben, A")
        # A typed letter, a miss, a letter guessed again.
        self.key("e")
        self.hear("Treffer, E. Lücke, e, Lücke, e, 4 Lücken.")
        self.key("x")
        self.hear("Kein Treffer, X, 1 von 10 Fehlversuchen. Lücke, e, Lücke, e, 4 Lücken.")
        self.key("x")
        self.hear("Kein Treffer, X, schon geraten, 2 von 10 Fehlversuchen. Lücke, e, Lücke, e, "
                  "4 Lücken.")
        # A box: its title, its text, its buttons and which one is chosen;
        # Tab moves the choice.
        self.tab_to("Ende")
        self.key("Enter")
        self.hear("Programmende. Das Riviridovov jetzt beenden? "
                  "Knöpfe Ja und Nein, gewählt ist Nein.")
        self.key("Tab")
        self.hear("Ja")
        self.key("Escape")
        # The hint: its box, read as its title's word.
        self.tab_to("Tipp")
        self.key("Space")
        line = self.hear("Tipp. Das Wort enthält ein ", exactly=False)
        self.assertRegex(line, r"^Tipp\. Das Wort enthält ein (groß L|[esbuch])\. Knopf OK\.$")
        self.key("Enter")
        # A move in the file list tells the entry that has the focus.
        self.tab_to("Liste")
        self.key("Space")
        self.hear("Wörterlisten gezeigt, 9 Dateien, mit Tab nach dem Knopf Tipp.")
        self.tab_to("Wörterlisten, BERUFE.TXT")
        self.key("Down")
        self.hear("ESSEN.TXT")
        # The information window, read whole as it opens, down to its web
        # address.
        self.tab_to("Info")
        self.key("Space")
        line = self.hear("Programm-Info.", exactly=False)
        self.assertTrue(line.startswith("Programm-Info. "), line)
        self.assertIn("Dieses Programm ist Freeware.", line)
        self.assertIn("Im Internet, www.ryf.example.org", line)
        self.assertTrue(line.endswith("Knopf Okay."), line)

    # --- a list picked on the player's computer ---------------------------

    def pick(self, path, change=None):
        """Opens the player's own list through the file picker, picks the
        file at path and, if change is given, runs it once the page has
        taken the file but before it reads it (as a file changed right
        after it was picked)."""
        picked = []
        self.browser.listen(lambda m: picked.append(m["params"])
                            if m.get("method") == "Page.fileChooserOpened" else None)
        self.browser.call("Page.setInterceptFileChooserDialog", enabled=True)
        names = self.offered_lists(9)
        self.assertEqual(names[-1], "Eigene Liste …")
        self.key("Enter")
        deadline = time.monotonic() + PATIENCE
        while not picked and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(picked, "no file picker opened")
        if change is None:
            self.browser.call("DOM.setFileInputFiles", files=[path],
                              backendNodeId=picked[0]["backendNodeId"])
            return
        # The page reads the picked file's size, then its bytes: it is
        # stopped between the two by the debugger, where it asks for them.
        self.paused.clear()
        breakpoint = self.break_where_the_page_reads_a_picked_file()
        setting = threading.Thread(target=self.browser.call, args=("DOM.setFileInputFiles",),
                                   kwargs={"files": [path],
                                           "backendNodeId": picked[0]["backendNodeId"]})
        setting.start()
        deadline = time.monotonic() + PATIENCE
        while not self.paused and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(self.paused, "the page did not read the picked file")
        change()
        self.browser.call("Debugger.removeBreakpoint", breakpointId=breakpoint)
        self.browser.call("Debugger.resume")
        setting.join()
        self.browser.call("Debugger.disable")

    def break_where_the_page_reads_a_picked_file(self):
        """A breakpoint where the page's program asks the browser for a
        picked file's bytes, found in the program's script by its text."""
        parsed = []
        self.browser.listen(lambda m: parsed.append(m["params"]["scriptId"])
                            if m.get("method") == "Debugger.scriptParsed" else None)
        self.browser.call("Debugger.enable")
        for script in parsed:
            source = self.browser.call("Debugger.getScriptSource", scriptId=script)["scriptSource"]
            if "zarmekPicker" in source:
                at = source.index(".arrayBuffer().then(", source.index("zarmekPicker"))
                line = source.count("\n", 0, at)
                column = at - (source.rfind("\n", 0, at) + 1)
                return self.browser.call("Debugger.setBreakpoint", location={
                    "scriptId": script, "lineNumber": line, "columnNumber": column})["breakpointId"]
        self.fail("no program script")

    def test_a_picked_files_control_characters_show_as_marks_on_its_one_row(self):
        self.serve(None)
        self.hear("Neues Wort, ", exactly=False)
        folder = os.path.join(self.work, "own")
        os.makedirs(folder)
        path = os.path.join(folder, "Zeile\nUmbruch\tTab.txt")
        open(path, "wb").close()
        self.pick(path)
        self.hear("Ladefehler. Datei 'Zeile\u240aUmbruch\u2409Tab.txt' enthält keine Wörter. "
                  "Die bisherige Wörterliste bleibt erhalten! Knopf OK.")

    def test_a_picked_file_changed_right_after_picking_cannot_be_read(self):
        folder = os.path.join(self.work, "own")
        os.makedirs(folder)
        path = os.path.join(folder, "gross.txt")
        whole = b"Riesenliste\r\n" * 150_000  # 1.9 MiB, within the limit

        def truncate():
            with open(path, "wb") as f:
                f.write(b"Kurz\r\n")

        def grow():
            with open(path, "ab") as f:
                f.write(b"Mehr\r\n")

        self.serve(None)
        self.hear("Neues Wort, ", exactly=False)
        for change in (truncate, grow, lambda: os.remove(path)):
            with self.subTest(change=change.__name__):
                with open(path, "wb") as f:
                    f.write(whole)
                # A second ago, so that a change now is one the browser sees.
                os.utime(path, (time.time() - 1, time.time() - 1))
                self.pick(path, change)
                self.hear("Ladefehler. Datei 'gross.txt' konnte nicht gelesen werden. "
                          "Die bisherige Wörterliste bleibt erhalten! Knopf OK.")
                self.key("Enter")
        

if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        DIST = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
