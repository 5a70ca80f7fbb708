"""The web build in a real browser: the page of dist/web/ served on the
loopback address and played in headless Chromium, with clicks, keys and
taps where a player makes them, and what the page shows read from its
pixels (text by OCR, with tesseract).

The expected places and colours are the design's: the main window's client
area is 467 x 366 pixels (7005 x 5490 twips), its background light cyan
(#C0FFFF), the letter board at 64,288 (393 x 50) in fifteen columns of two
letters, the picture buttons 33 pixels square at x 8, the file list at
40,112 (113 x 178).

    tests/web/test_page.py [DIST]    default: dist/web of the checkout
"""

import difflib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

from chromium import Chromium
from pageserver import PageServer

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.path.join(ROOT, "dist", "web")
PAGE = (1280, 800)  # the browser window's inner size

CLIENT = (467, 366)
BACKGROUND = (0xC0, 0xFF, 0xFF)
BOARD = (64, 288, 393, 50)
BOARD_ROWS = ("ABCDEFGHIJKLMNO", "PQRSTUVWXYZÄÖÜß")
MARKED = (0x00, 0x00, 0x80)  # a guessed letter's cell: navy
BUTTONS = {"Ende": 8, "Info": 80, "Neu": 152, "Tipp": 224, "Liste": 296}  # top, at x 8
BUTTON_SIZE = 33
CHOOSER = (40, 112, 113, 178)
CHOOSER_TEAL = (0x00, 0x80, 0x80)
LISTS = ["BERUFE.TXT", "ESSEN.TXT", "LAENDER.TXT", "PFLANZEN.TXT", "SCHULE.TXT",
         "SPORT.TXT", "STAEDTE.TXT", "TIERE.TXT", "ZARMEK.TXT", "Eigene Liste …"]

FIRST_FRAME = "performance.getEntriesByName('zarmek-first-frame').length > 0"
# A key as a German keyboard sends it: (key, code, virtual key code).
KEYS = {"ä": ("ä", "Quote", 222), "b": ("b", "KeyB", 66), "r": ("r", "KeyR", 82),
        "j": ("j", "KeyJ", 74), "Enter": ("Enter", "Enter", 13),
        "Escape": ("Escape", "Escape", 27)}


def image_of(png):
    return Image.open(io.BytesIO(png)).convert("RGB")


def bounds_of(image, colour, box=None):
    """The smallest rectangle (x0, y0, x1, y1) that holds every pixel of
    colour, within box; None if there is none."""
    box = box or (0, 0, image.width, image.height)
    part = image.crop(box)
    mask = Image.frombytes("L", part.size, bytes(255 if p == colour else 0
                                                 for p in part.getdata()))
    found = mask.getbbox()
    if not found:
        return None
    return (found[0] + box[0], found[1] + box[1], found[2] - 1 + box[0], found[3] - 1 + box[1])


def words_of(text):
    return " ".join(text.replace("\n", " ").split())


class Page(unittest.TestCase):
    """One browser for all; each test opens the page anew."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(DIST, "index.html")):
            raise unittest.SkipTest("no page in %s: run scripts/build-web.sh" % DIST)
        cls.server = PageServer(DIST)
        # Without a GPU, WebGL is drawn by Chromium's software renderer,
        # which it asks to be let use for a page it trusts.
        cls.browser = Chromium(*PAGE, extra_args=["--enable-unsafe-swiftshader"])
        cls.urls = []
        cls.browser.listen(cls._record_request)
        cls.browser.call("Network.enable")
        cls.browser.call("Page.enable")
        cls.browser.call("Emulation.setDeviceMetricsOverride", width=PAGE[0], height=PAGE[1],
                         deviceScaleFactor=1, mobile=False)
        # The screenshots each test takes, kept where ZARMEK_WEB_SHOTS names
        # a folder.
        cls.shots = os.environ.get("ZARMEK_WEB_SHOTS") or tempfile.mkdtemp(
            prefix="zarmek-web-shots-")
        os.makedirs(cls.shots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
        if not os.environ.get("ZARMEK_WEB_SHOTS"):
            shutil.rmtree(cls.shots, ignore_errors=True)

    @classmethod
    def _record_request(cls, message):
        if message.get("method") == "Network.requestWillBeSent":
            cls.urls.append(message["params"]["request"]["url"])

    def tearDown(self):
        # Nothing is fetched but the page's own files, from its own host.
        own = {self.server.url.rstrip("/") + path for path in self.server.files()}
        own.add(self.server.url)
        # And the index of a class's lists beside the page, which a host
        # without such lists does not have (tests/web/test_class.py).
        lists_index = "/wortlisten/verzeichnis.txt"
        own.add(self.server.url.rstrip("/") + lists_index)
        for url in self.urls:
            if url.startswith(("blob:", "data:")):
                continue
            self.assertIn(url, own, "fetched beyond the page's files")
        for method, path, status in self.server.requests:
            self.assertEqual(status, 404 if path == lists_index else 200, path)
        self.urls.clear()
        self.server.requests.clear()

    # --- the page ---------------------------------------------------------

    def open_page(self):
        self.browser.call("Page.navigate", url=self.server.url)
        self.browser.wait_for(FIRST_FRAME, timeout=60)
        self.client = self.find_client()

    def screenshot(self, name=None):
        png = self.browser.screenshot(os.path.join(self.shots, name + ".png") if name else None)
        return image_of(png)

    def find_client(self):
        """The main window's client area, by its background: its right and
        bottom edges are background, the design fixes its size."""
        found = bounds_of(self.screenshot("opened"), BACKGROUND)
        self.assertIsNotNone(found, "no window on the page")
        return (found[2] - CLIENT[0] + 1, found[3] - CLIENT[1] + 1)

    def at(self, x, y):
        return (self.client[0] + x, self.client[1] + y)

    def letter_at(self, letter):
        for row, letters in enumerate(BOARD_ROWS):
            if letter in letters:
                column = letters.index(letter)
                return self.at(BOARD[0] + (column + 0.5) * BOARD[2] / 15,
                               BOARD[1] + (row + 0.5) * BOARD[3] / 2)
        raise ValueError(letter)

    def is_marked(self, letter):
        x, y = self.letter_at(letter)
        cell = self.screenshot().crop((int(x) - 8, int(y) - 8, int(x) + 8, int(y) + 8))
        return MARKED in [colour for _, colour in cell.getcolors(1024)]

    def press(self, button):
        top = BUTTONS[button]
        self.browser.click(*self.at(8 + BUTTON_SIZE / 2, top + BUTTON_SIZE / 2))
        self.settle()

    def key(self, name):
        key, code, number = KEYS[name]
        text = {"Enter": "\r", "Escape": None}.get(name, key)
        self.browser.key(key, code, text, number)
        self.settle()

    def settle(self):
        # The program answers within the browser's next frames.
        self.browser.evaluate("new Promise(r => requestAnimationFrame(() => "
                              "requestAnimationFrame(() => setTimeout(r, 100))))")

    def text_on_page(self, name=None):
        """What the page shows as text, read by OCR at three times its size."""
        image = self.screenshot(name)
        big = image.resize((image.width * 3, image.height * 3), Image.LANCZOS)
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            big.save(f.name)
            result = subprocess.run(["tesseract", f.name, "-", "-l", "deu", "--psm", "11"],
                                    capture_output=True, text=True, check=True)
        return words_of(result.stdout)

    def shows(self, text, name=None):
        """Whether the page shows text, allowing the OCR a slip or two."""
        seen = self.text_on_page(name)
        wanted = words_of(text)
        matcher = difflib.SequenceMatcher(None, seen, wanted, autojunk=False)
        match = sum(block.size for block in matcher.get_matching_blocks())
        return match >= 0.9 * len(wanted), seen

    def assertShows(self, text, name=None):
        found, seen = self.shows(text, name)
        self.assertTrue(found, "%r not on the page, which reads: %s" % (text, seen))

    def assertDoesNotShow(self, text, name=None):
        found, seen = self.shows(text, name)
        self.assertFalse(found, "%r on the page, which reads: %s" % (text, seen))

    def chooser_rows(self):
        """The centres of the file list's rows, from its white text."""
        image = self.screenshot()
        x0, y0 = self.at(CHOOSER[0], CHOOSER[1])
        band = image.crop((int(x0), int(y0), int(x0) + CHOOSER[2], int(y0) + CHOOSER[3]))
        rows, start = [], None
        for y in range(band.height):
            # White text, or the near-white a focused list draws on its
            # selected row.
            white = any(min(band.getpixel((x, y))) >= 200 for x in range(band.width))
            if white and start is None:
                start = y
            elif not white and start is not None:
                rows.append(y0 + (start + y - 1) / 2)
                start = None
        return rows

    def choose_list(self, index):
        rows = self.chooser_rows()
        self.assertEqual(len(rows), len(LISTS), "rows of the file list")
        self.browser.click(self.at(CHOOSER[0] + 30, 0)[0], rows[index])
        self.settle()

    # --- the tests ----------------------------------------------------------

    def assertPlacedByTheFormula(self, page, name):
        image = self.screenshot(name)
        # The window's outer frame (the page's dark desktop around it) stands
        # a tenth of the free width from the left, a quarter of the free
        # height from the top.
        desktop = image.getpixel((0, 0))
        around = Image.frombytes("L", image.size, bytes(0 if p == desktop else 255
                                                        for p in image.getdata()))
        left, top, right, bottom = around.getbbox()
        width, height = right - left, bottom - top
        self.assertGreater(width, CLIENT[0])
        self.assertGreater(height, CLIENT[1])
        self.assertAlmostEqual(left, (page[0] - width) / 10, delta=1)
        self.assertAlmostEqual(top, (page[1] - height) / 4, delta=1)

    def test_opens_into_play_placed_by_the_formula(self):
        self.open_page()
        self.assertPlacedByTheFormula(PAGE, "in-play")
        # In play with the list that comes with the game: no box, the
        # tallies at zero, nothing guessed.
        self.assertShows("Gewonnen: 0 Verloren: 0 Tipp benötigt: 0")
        self.assertDoesNotShow("Ladefehler")
        self.assertFalse(any(self.is_marked(letter) for letter in "AEN"))

    def test_a_browser_window_of_another_size_places_the_window_anew(self):
        self.open_page()
        turned = (768, 1024)
        try:
            self.browser.call("Emulation.setDeviceMetricsOverride", width=turned[0],
                              height=turned[1], deviceScaleFactor=1, mobile=False)
            self.settle()
            self.assertPlacedByTheFormula(turned, "turned")
        finally:
            self.browser.call("Emulation.setDeviceMetricsOverride", width=PAGE[0],
                              height=PAGE[1], deviceScaleFactor=1, mobile=False)

    def test_a_box_comes_and_goes_by_its_text(self):
        self.open_page()
        self.press("Tipp")
        self.assertShows("Das Wort enthält ein:", "hint")
        self.key("Enter")
        self.assertDoesNotShow("Das Wort enthält ein:")
        # Counted once the box is closed.
        self.assertShows("Tipp benötigt: 1")

        self.press("Ende")
        self.assertShows("Das Riviridovov jetzt beenden?", "quit-question")
        self.key("Enter")  # Nein is preselected
        self.assertDoesNotShow("Das Riviridovov jetzt beenden?")
        self.assertTrue(self.browser.evaluate("document.getElementById('ended').hidden"))

    def test_liste_shows_the_lists_in_order_and_loads_another(self):
        self.open_page()
        self.browser.click(*self.letter_at("E"))
        self.settle()
        self.assertTrue(self.is_marked("E"))
        self.press("Liste")
        self.assertShows(" ".join(LISTS), "file-list")
        self.choose_list(LISTS.index("TIERE.TXT"))
        # A new game from the new list: the list is hidden, no box, nothing
        # guessed yet.
        image = self.screenshot("list-chosen")
        x, y = (int(v) for v in self.at(CHOOSER[0], CHOOSER[1]))
        self.assertIsNone(bounds_of(image, CHOOSER_TEAL, (x, y, x + CHOOSER[2], y + CHOOSER[3])))
        self.assertFalse(self.is_marked("E"))
        self.assertDoesNotShow("Ladefehler")

    def open_own_list(self, name, content):
        folder = tempfile.mkdtemp(prefix="zarmek-web-list-")
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(content)
        picked = []
        self.browser.listen(lambda m: picked.append(m["params"])
                            if m.get("method") == "Page.fileChooserOpened" else None)
        self.browser.call("Page.setInterceptFileChooserDialog", enabled=True)
        if not self.chooser_rows():
            self.press("Liste")
        self.choose_list(LISTS.index("Eigene Liste …"))
        deadline = time.monotonic() + 10
        while not picked and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertTrue(picked, "no file picker opened")
        self.browser.call("DOM.setFileInputFiles", files=[path],
                          backendNodeId=picked[0]["backendNodeId"])
        time.sleep(0.3)
        self.settle()

    def test_a_players_own_windows_1252_list_plays(self):
        self.open_page()
        # Bär in Windows-1252, and a line that is no word.
        self.open_own_list("meine.txt", b"B\xe4r\r\n123\r\n")
        self.assertShows("1 Zeile(n) mit mehr als 80 Zeichen oder ohne Wort wurden übersprungen.",
                         "own-list-skipped")
        self.key("Enter")
        # A click, a key and a tap, each a hit: the third wins.
        self.browser.click(*self.letter_at("B"))
        self.settle()
        self.key("ä")
        self.assertTrue(self.is_marked("B") and self.is_marked("Ä"))
        self.assertDoesNotShow("Du hast gewonnen!")
        self.browser.tap(*self.letter_at("R"))
        self.settle()
        self.assertShows("Du hast gewonnen!", "own-list-won")
        # The box stands beside the window: the freed figure is seen whole,
        # its head, body and legs.
        shot = self.screenshot()
        for (x, y), colour, part in (((160, 188), (255, 192, 128), "head"),
                                     ((160, 220), (255, 0, 0), "body"),
                                     ((145, 280), (0, 0, 192), "legs")):
            self.assertEqual(shot.getpixel(tuple(int(v) for v in self.at(x, y))), colour, part)
        self.key("Enter")
        # Its one word used, the list starts over.
        self.assertShows("Es wurden alle Wörter erraten, die Liste beginnt nun von vorn!")
        self.key("Enter")
        self.assertShows("Gewonnen: 1")

    def test_a_bad_own_list_is_refused_and_the_game_goes_on(self):
        self.open_page()
        self.browser.click(*self.letter_at("E"))
        self.settle()
        self.open_own_list("leer.txt", b"\r\n123\r\n")
        self.assertShows("Datei 'leer.txt' enthält keine Wörter.", "own-list-empty")
        self.assertShows("Die bisherige Wörterliste bleibt erhalten!")
        self.key("Enter")
        self.assertTrue(self.is_marked("E"))  # the same game
        self.open_own_list("gross.txt", b"Riesenliste\r\n" * 200_000)
        self.assertShows("Datei 'gross.txt' ist größer als 2 MiB.", "own-list-too-large")
        self.key("Enter")
        self.assertTrue(self.is_marked("E"))

    def test_a_box_stands_beside_the_window_and_the_keys_play_on_after_it(self):
        self.open_page()
        # What a box is about: the word line, the drawing with the solution
        # below it, and the tallies (7005 x 5490 twips at 15 a pixel).
        x0, y0 = (int(v) for v in self.at(0, 0))
        parts = [(x0 + 64, y0 + 16, x0 + 457, y0 + 49), (x0 + 64, y0 + 80, x0 + 329, y0 + 273),
                 (x0 + 64, y0 + 344, x0 + 465, y0 + 361)]
        before = [self.screenshot().crop(part).tobytes() for part in parts]
        self.press("Tipp")
        self.assertShows("Das Wort enthält ein:", "hint-beside")
        shot = self.screenshot()
        for part, seen in zip(parts, before):
            self.assertEqual(shot.crop(part).tobytes(), seen, "the box covers %s" % (part,))
        # After the box and after the information window, a typed letter
        # is a guess again, without a click into the window first.
        self.key("Enter")
        self.key("b")
        self.assertTrue(self.is_marked("B"), "a key after a box")
        self.press("Info")
        self.key("Escape")
        self.key("r")
        self.assertTrue(self.is_marked("R"), "a key after the information window")

    def test_info_opens_and_closes(self):
        self.open_page()
        self.press("Info")
        self.assertShows("Dieses Programm ist Freeware.", "info")
        self.key("Escape")
        self.assertDoesNotShow("Dieses Programm ist Freeware.")

    def test_ende_and_ja_leave_a_page_that_starts_again(self):
        self.open_page()
        self.press("Ende")
        self.key("j")
        self.assertFalse(self.browser.evaluate("document.getElementById('ended').hidden"))
        self.assertShows("Das Spiel ist beendet.", "ended")
        self.assertEqual(self.browser.evaluate("document.activeElement.textContent"),
                         "Neu starten")
        self.browser.evaluate("performance.clearMarks()")
        self.browser.evaluate("document.getElementById('restart').click()")
        self.browser.wait_for(FIRST_FRAME, timeout=60)
        self.client = self.find_client()
        self.assertShows("Gewonnen: 0 Verloren: 0 Tipp benötigt: 0")

    def test_keeps_nothing_in_the_browser(self):
        self.open_page()
        self.press("Tipp")
        self.key("Enter")
        self.assertEqual(self.browser.evaluate("localStorage.length + sessionStorage.length"), 0)
        self.assertEqual(self.browser.evaluate("document.cookie"), "")
        self.assertEqual(self.browser.evaluate("indexedDB.databases().then(d => d.length)"), 0)


if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        DIST = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
