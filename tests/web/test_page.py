"""The web build in a real browser: the page of dist/web/ served on the
loopback address and played in headless Chromium, with clicks, keys and
taps where a player makes them, and what the page shows read from its
pixels (text by OCR, with tesseract). The server sends the strict policy a
school's server may send (STRICT_POLICY) with every file.

The expected places and colours are the design's: the main window's client
area is 467 x 366 pixels (7005 x 5490 twips), its background light cyan
(#C0FFFF) beside the cyan strip (#00FFFF) of the buttons, the letter board
at 64,288 (393 x 50) in fifteen columns of two letters, the picture buttons
33 pixels square at x 8, the file list at 40,112 (113 x 178). On the page
each of these pixels is drawn as large as the page allows: the window
fills the page with its proportions kept, and stands where the desktop's
rule places it in the room left (a tenth of the free width from the left,
a quarter of the free height from the top).

    tests/web/test_page.py [DIST]    default: dist/web of the checkout
"""

import difflib
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image, ImageChops

from chromium import Chromium
from pageserver import PageServer

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DIST = os.path.join(ROOT, "dist", "web")
PAGE = (1280, 800)  # the browser window's inner size

STRICT_POLICY = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'"

CLIENT = (467, 366)
BACKGROUND = (0xC0, 0xFF, 0xFF)
STRIP = (0x00, 0xFF, 0xFF)
BOARD_GREEN = (0x00, 0xC0, 0x00)
INFO_CLIENT = (234, 229)  # 3510 x 3435 twips
INFO_AQUA = (0x80, 0xFF, 0xFF)
BOARD = (64, 288, 393, 50)
BOARD_ROWS = ("ABCDEFGHIJKLMNO", "PQRSTUVWXYZÄÖÜß")
MARKED = (0x00, 0x00, 0x80)  # a guessed letter's cell: navy
BUTTONS = {"Ende": 8, "Info": 80, "Neu": 152, "Tipp": 224, "Liste": 296}  # top, at x 8
BUTTON_SIZE = 33
CHOOSER = (40, 112, 113, 178)
TALLY_ROW = (64, 344, 401, 17)  # from "Gewonnen:" to the hint tally, 960,5160 to 6975,5415 twips
CHOOSER_TEAL = (0x00, 0x80, 0x80)
LISTS = ["BERUFE.TXT", "ESSEN.TXT", "LAENDER.TXT", "PFLANZEN.TXT", "SCHULE.TXT",
         "SPORT.TXT", "STAEDTE.TXT", "TIERE.TXT", "ZARMEK.TXT", "Eigene Liste …"]

FIRST_FRAME = "performance.getEntriesByName('zarmek-first-frame').length > 0"
FAILED = ("(() => { const box = document.getElementById('failed');"
          " return box && !box.hidden ? box.innerText : ''; })()")
# A key as a German keyboard sends it: (key, code, virtual key code).
KEYS = {"ä": ("ä", "Quote", 222), "b": ("b", "KeyB", 66), "r": ("r", "KeyR", 82),
        "j": ("j", "KeyJ", 74), "Enter": ("Enter", "Enter", 13),
        "Escape": ("Escape", "Escape", 27)}


def image_of(png):
    return Image.open(io.BytesIO(png)).convert("RGB")


def mask_of(image, colours):
    """A mask of the pixels of any of the colours."""
    result = None
    for colour in colours:
        bands = [band.point(lambda v, c=c: 255 if v == c else 0)
                 for band, c in zip(image.split(), colour)]
        mask = ImageChops.multiply(ImageChops.multiply(bands[0], bands[1]), bands[2])
        result = mask if result is None else ImageChops.lighter(result, mask)
    return result


def bounds_of(image, colour, box=None):
    """The smallest rectangle (x0, y0, x1, y1) that holds every pixel of
    colour (or of any of a tuple of colours), within box; None if there is
    none."""
    box = box or (0, 0, image.width, image.height)
    part = image.crop(box)
    colours = colour if isinstance(colour[0], tuple) else (colour,)
    found = mask_of(part, colours).getbbox()
    if not found:
        return None
    return (found[0] + box[0], found[1] + box[1], found[2] - 1 + box[0], found[3] - 1 + box[1])


def words_of(text):
    return " ".join(text.replace("\n", " ").split())


def fitted_scale(page):
    """How large one pixel of the design is drawn on a page of this size:
    as large as the page allows the window with its proportions kept."""
    return min(page[0] / CLIENT[0], page[1] / CLIENT[1])


class Page(unittest.TestCase):
    """One browser for all; each test opens the page anew."""

    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(os.path.join(DIST, "index.html")):
            raise unittest.SkipTest("no page in %s: run scripts/build-web.sh" % DIST)
        cls.server = PageServer(DIST, headers={"Content-Security-Policy": STRICT_POLICY})
        # Without a GPU, WebGL is drawn by Chromium's software renderer,
        # which it asks to be let use for a page it trusts.
        cls.browser = Chromium(*PAGE, extra_args=["--enable-unsafe-swiftshader"])
        cls.urls = []
        cls.refused = []
        cls.browser.listen(cls._record)
        cls.browser.call("Network.enable")
        cls.browser.call("Page.enable")
        cls.browser.call("Log.enable")
        cls.browser.call("Runtime.enable")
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
    def _record(cls, message):
        method = message.get("method")
        if method == "Network.requestWillBeSent":
            cls.urls.append(message["params"]["request"]["url"])
        elif method == "Log.entryAdded":
            text = message["params"]["entry"].get("text", "")
            if "Content Security Policy" in text or "Refused to" in text:
                cls.refused.append(text)
        elif method == "Runtime.exceptionThrown":
            cls.refused.append("exception: %s" % message["params"]["exceptionDetails"])

    def setUp(self):
        self.set_page(*PAGE)

    def tearDown(self):
        # Nothing is fetched but the page's own files, from its own host.
        own = {self.server.url.rstrip("/") + path for path in self.server.files()}
        own.add(self.server.url)
        # And the index of a class's lists beside the page, which a host
        # without such lists does not have (tests/web/test_class.py).
        lists_index = "/wortlisten/verzeichnis.txt"
        own.add(self.server.url.rstrip("/") + lists_index)
        for url in self.urls:
            if url.startswith(("blob:", "data:")) or not url.startswith(self.server.url):
                continue
            self.assertIn(url, own, "fetched beyond the page's files")
        for method, path, status in self.server.requests:
            self.assertEqual(status, 404 if path == lists_index else 200, path)
        # Nothing the page did was refused by the strict policy, and no
        # script failed.
        self.assertEqual(self.refused, [])
        self.urls.clear()
        self.refused.clear()
        self.server.requests.clear()

    # --- the page ---------------------------------------------------------

    def set_page(self, width, height, ratio=1, touch=False):
        """The browser's inner size in CSS pixels, its device pixels per
        CSS pixel, and whether it is a touch device (a phone's or
        tablet's browser)."""
        self.page = (width, height)
        self.ratio = ratio
        self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                          deviceScaleFactor=ratio, mobile=touch)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=touch,
                          maxTouchPoints=5 if touch else 1)

    def open_page(self, server=None):
        self.browser.evaluate("performance.clearMarks()")
        self.browser.call("Page.navigate", url=(server or self.server).url)
        self.browser.wait_for("(%s) || %s" % (FIRST_FRAME, FAILED), timeout=60)
        self.assertEqual(self.browser.evaluate(FAILED), "")
        self.find_client()

    def screenshot(self, name=None):
        png = self.browser.screenshot(os.path.join(self.shots, name + ".png") if name else None)
        return image_of(png)

    def find_client(self, name="opened"):
        """The main window's client area on the page, by its background
        and its strip, which reach its four edges: its top left corner and
        the size of one of its pixels, in CSS pixels."""
        found = bounds_of(self.screenshot(name), (BACKGROUND, STRIP))
        self.assertIsNotNone(found, "no window on the page")
        x0, y0, x1, y1 = (v / self.ratio for v in found)
        self.scale = (x1 - x0 + 1 / self.ratio) / CLIENT[0]
        self.client = (x0, y0)
        self.client_box = (x0, y0, x1 + 1 / self.ratio, y1 + 1 / self.ratio)
        return self.client_box

    def at(self, x, y):
        return (self.client[0] + x * self.scale, self.client[1] + y * self.scale)

    def device(self, x, y):
        return (int(x * self.ratio), int(y * self.ratio))

    def letter_at(self, letter):
        for row, letters in enumerate(BOARD_ROWS):
            if letter in letters:
                column = letters.index(letter)
                return self.at(BOARD[0] + (column + 0.5) * BOARD[2] / 15,
                               BOARD[1] + (row + 0.5) * BOARD[3] / 2)
        raise ValueError(letter)

    def is_marked(self, letter):
        x, y = self.device(*self.letter_at(letter))
        cell = self.screenshot().crop((x - 8, y - 8, x + 8, y + 8))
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
        """What the page shows as text, read by OCR at three times the
        size of the design's pixels."""
        image = self.screenshot(name)
        factor = max(1.0, 3 / (self.scale * self.ratio)) if hasattr(self, "scale") else 3
        big = image.resize((int(image.width * factor), int(image.height * factor)),
                           Image.LANCZOS)
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            big.save(f.name)
            result = subprocess.run(["tesseract", f.name, "-", "-l", "deu", "--psm", "11"],
                                    capture_output=True, text=True, check=True)
        return words_of(result.stdout)

    def tallies(self, name=None):
        """The three tallies (won, lost, hints) as the tally row shows them,
        read by OCR as one line of the row's own characters."""
        image = self.screenshot(name)
        x0, y0 = self.device(*self.at(TALLY_ROW[0] - 2, TALLY_ROW[1] - 3))
        x1, y1 = self.device(*self.at(TALLY_ROW[0] + TALLY_ROW[2] + 2,
                                      TALLY_ROW[1] + TALLY_ROW[3] + 3))
        row = image.crop((x0, y0, x1, y1))
        factor = 60 / row.height
        row = row.resize((int(row.width * factor), 60), Image.LANCZOS)
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            row.save(f.name)
            result = subprocess.run(["tesseract", f.name, "-", "-l", "deu", "--psm", "7"],
                                    capture_output=True, text=True, check=True)
        line = words_of(result.stdout)
        # Each count follows its caption's colon. Its first pixel column is
        # under the caption's box, which the design lets overlap it by 15
        # twips and paints after it: drawn larger than on a desktop's
        # screen, a 0 loses the left of its stroke and reads as a D.
        found = re.search(r"Gewonnen:\s*(\S+)\s+Verloren:\s*(\S+)\s+Tipp\s+ben\S*:\s*(\S+)",
                          line)
        self.assertIsNotNone(found, "no tallies in: %r" % line)
        counts = [n.translate(str.maketrans("DOo", "000")) for n in found.groups()]
        self.assertTrue(all(n.isdigit() for n in counts), "tallies read as %r" % line)
        return tuple(int(n) for n in counts)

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
        """The centres of the file list's rows, from its white text on teal
        or navy, in CSS pixels."""
        image = self.screenshot()
        x0, y0 = self.device(*self.at(CHOOSER[0], CHOOSER[1]))
        x1, y1 = self.device(*self.at(CHOOSER[0] + CHOOSER[2], CHOOSER[1] + CHOOSER[3]))
        band = image.crop((x0, y0, x1, y1))
        # The names' white, also where a marked row blends it into its
        # navy; not the window's light cyan (red 192) around the list.
        red, green, blue = band.split()
        white = ImageChops.darker(ImageChops.darker(red, green), blue).point(
            lambda v: 255 if v >= 200 else 0)
        rows, start = [], None
        for y in range(band.height):
            lit = white.crop((0, y, band.width, y + 1)).getbbox() is not None
            if lit and start is None:
                start = y
            elif not lit and start is not None:
                rows.append((y0 + (start + y - 1) / 2) / self.ratio)
                start = None
        return rows

    def choose_list(self, index):
        rows = self.chooser_rows()
        self.assertEqual(len(rows), len(LISTS), "rows of the file list")
        self.browser.click(self.at(CHOOSER[0] + 30, 0)[0], rows[index])
        self.settle()

    # --- the window on the page ---------------------------------------------

    def assertFillsThePage(self, name):
        """The window as large as the page allows, placed by the desktop's
        rule in the room left, every element of it whole on the page."""
        width, height = self.page
        x0, y0, x1, y1 = self.find_client(name)
        scale = fitted_scale(self.page)
        one = 1 / self.ratio + 0.01  # a device pixel, as rounding gives it
        self.assertAlmostEqual(self.scale, scale, delta=0.01 * scale + one / CLIENT[0])
        self.assertGreaterEqual(x0, 0)
        self.assertGreaterEqual(y0, 0)
        self.assertLessEqual(x1, width + one)
        self.assertLessEqual(y1, height + one)
        # One side fills the page; the window stands a tenth of the free
        # width from the left, a quarter of the free height from the top.
        self.assertTrue(x1 - x0 >= width - 1.5 or y1 - y0 >= height - 1.5)
        self.assertAlmostEqual(x0, (width - (x1 - x0)) / 10, delta=1.5)
        self.assertAlmostEqual(y0, (height - (y1 - y0)) / 4, delta=1.5)
        image = self.screenshot()
        # No title bar: the page's desktop above the window, if any room.
        if y0 >= 2:
            above = image.crop((int(x0 * self.ratio), 0, int(x1 * self.ratio),
                                int(y0 * self.ratio) - 1))
            self.assertEqual(len(above.getcolors(1 << 16)), 1, "something above the window")
        # The letter board whole, at its designed size in the window's scale.
        board = bounds_of(image, BOARD_GREEN)
        self.assertIsNotNone(board)
        bx0, by0, bx1, by1 = (v / self.ratio for v in board)
        for found, designed in ((bx0, self.at(BOARD[0], 0)[0]), (by0, self.at(0, BOARD[1])[1]),
                                (bx1, self.at(BOARD[0] + BOARD[2], 0)[0]),
                                (by1, self.at(0, BOARD[1] + BOARD[3])[1])):
            self.assertAlmostEqual(found, designed, delta=2 * self.scale + 1)
        # Each button's picture drawn, inside the page.
        for button, top in BUTTONS.items():
            bx, by = self.device(*self.at(8, top))
            ex, ey = self.device(*self.at(8 + BUTTON_SIZE, top + BUTTON_SIZE))
            self.assertLessEqual(ey, height * self.ratio, button)
            picture = image.crop((bx, by, ex, ey)).getcolors(1 << 16)
            self.assertGreater(len(picture), 2, button)
        return board

    def test_the_window_fills_the_page_of_each_device(self):
        # (name, CSS pixels, device pixels per CSS pixel, touch)
        devices = [
            ("phone-upright", (390, 844), 3, True),
            ("phone-turned", (844, 340), 3, True),
            ("tablet-upright", (768, 1024), 2, True),
            ("tablet", (1024, 768), 2, True),
            ("chromebook", (1366, 635), 1.25, False),
        ]
        for name, (width, height), ratio, touch in devices:
            with self.subTest(name):
                self.set_page(width, height, ratio, touch)
                self.open_page()
                board = self.assertFillsThePage(name)
                # The tallies whole, in words.
                self.assertEqual(self.tallies(name + "-tallies"), (0, 0, 0))
                if name == "tablet":
                    # A letter's cell at least 44 CSS pixels high, as a
                    # finger needs.
                    self.assertGreaterEqual((board[3] - board[1] + 1) / self.ratio / 2, 44)
                # A tap (or a click) on a letter is one guess of it.
                if touch:
                    self.browser.tap(*self.letter_at("M"))
                else:
                    self.browser.click(*self.letter_at("M"))
                self.settle()
                self.assertTrue(self.is_marked("M"), name)
                # No on-screen keyboard over the game.
                self.assertEqual(self.browser.evaluate(
                    "document.getElementById('canvas').getAttribute('inputmode')"), "none")

    def test_the_window_is_fitted_anew_when_the_device_turns(self):
        self.set_page(390, 844, 3, True)
        self.open_page()
        self.browser.tap(*self.letter_at("E"))
        self.settle()
        self.set_page(844, 390, 3, True)
        self.settle()
        self.assertFillsThePage("turned")
        # The same game, at the new size.
        self.assertTrue(self.is_marked("E"))
        self.set_page(1024, 768, 2, True)
        self.settle()
        self.assertFillsThePage("tablet")

    def test_the_information_window_and_the_boxes_stand_inside_the_page(self):
        self.set_page(390, 844, 3, True)
        self.open_page()
        self.press("Info")
        image = self.screenshot("info-phone")
        found = bounds_of(image, INFO_AQUA)
        self.assertIsNotNone(found, "no information window")
        x0, y0, x1, y1 = (v / self.ratio for v in found)
        # Scaled with the main window, without a title bar of its own.
        self.assertAlmostEqual((x1 - x0) / INFO_CLIENT[0], self.scale, delta=0.02)
        self.assertAlmostEqual((y1 - y0) / INFO_CLIENT[1], self.scale, delta=0.02)
        self.assertTrue(0 <= x0 and x1 <= self.page[0] and 0 <= y0 and y1 <= self.page[1])
        self.key("Escape")
        self.assertIsNone(bounds_of(self.screenshot(), INFO_AQUA))
        # A box: whole on the page, its text read, its button answered by a tap.
        self.press("Tipp")
        self.assertShows("Das Wort enthält ein:", "hint-phone")
        self.key("Enter")
        self.assertEqual(self.tallies(), (0, 0, 1))

    # --- touch ----------------------------------------------------------------

    def test_a_swipe_over_the_file_list_chooses_nothing_and_a_tap_chooses(self):
        self.set_page(1024, 768, 2, True)
        self.open_page()
        self.browser.tap(*self.letter_at("E"))
        self.settle()
        self.browser.tap(*self.at(8 + BUTTON_SIZE / 2, BUTTONS["Liste"] + BUTTON_SIZE / 2))
        self.settle()
        rows = self.chooser_rows()
        self.assertEqual(len(rows), len(LISTS))
        x = self.at(CHOOSER[0] + 30, 0)[0]
        self.browser.swipe(x, rows[-2], x, rows[1])
        self.settle()
        # Still the same game, the list still shown.
        self.assertTrue(self.is_marked("E"))
        self.assertEqual(len(self.chooser_rows()), len(LISTS))
        self.browser.tap(x, rows[LISTS.index("TIERE.TXT")])
        self.settle()
        self.assertEqual(self.chooser_rows(), [])
        self.assertFalse(self.is_marked("E"))

    # --- play ----------------------------------------------------------------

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
        self.assertEqual(self.tallies(), (1, 0, 0))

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
        self.find_client()
        self.assertEqual(self.tallies(), (0, 0, 0))

    def test_keeps_nothing_in_the_browser(self):
        self.open_page()
        self.press("Tipp")
        self.key("Enter")
        self.assertEqual(self.browser.evaluate("localStorage.length + sessionStorage.length"), 0)
        self.assertEqual(self.browser.evaluate("document.cookie"), "")
        self.assertEqual(self.browser.evaluate("indexedDB.databases().then(d => d.length)"), 0)
        # Kept for offline play: the page's own files, and nothing else.
        self.browser.wait_for("navigator.serviceWorker.ready.then(() => true)", timeout=30)
        kept = self.browser.evaluate(
            "caches.keys().then(names => Promise.all(names.map(n => caches.open(n)"
            ".then(c => c.keys())))).then(lists => lists.flat().map(r => r.url))")
        own = {self.server.url.rstrip("/") + path for path in self.server.files()}
        for url in kept:
            self.assertIn(url, own)
            self.assertFalse(url.endswith((".gz", ".br")), url)


    # --- loading, failures, offline -------------------------------------------

    def page_copy(self):
        """A copy of the page's folder, for a server of a test's own."""
        folder = tempfile.mkdtemp(prefix="zarmek-web-page-")
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        for name in os.listdir(DIST):
            shutil.copy(os.path.join(DIST, name), folder)
        return folder

    def program_files(self, folder):
        """The program's two files as the page names them."""
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
            page = f.read()
        return (re.search(r'data-program="([^"]+)"', page).group(1),
                re.search(r'data-wasm="([^"]+)"', page).group(1))

    def failure_of(self, url):
        """The German failure the page shows, in its words."""
        self.browser.call("Page.navigate", url=url)
        text = self.browser.wait_for(FAILED, timeout=60)
        self.refused.clear()  # what the failure was about
        return words_of(text)

    def test_a_progress_bar_shows_the_bytes_arriving_on_a_slow_line(self):
        server = PageServer(DIST, precompressed="gzip",
                            headers={"Content-Security-Policy": STRICT_POLICY})
        self.addCleanup(server.close)
        self.browser.call("Network.emulateNetworkConditions", offline=False, latency=150,
                          downloadThroughput=8_000_000 / 8, uploadThroughput=1_000_000 / 8)
        try:
            self.browser.call("Page.navigate", url=server.url)
            seen = []
            deadline = time.monotonic() + 60
            while time.monotonic() < deadline:
                state = self.browser.evaluate(
                    "(() => { const p = document.getElementById('progress');"
                    " const l = document.getElementById('loading');"
                    " return p ? [l.hidden, p.position, "
                    "  document.getElementById('loading-text').textContent,"
                    "  performance.getEntriesByName('zarmek-first-frame').length] : null; })()")
                if state:
                    seen.append(state)
                    if state[3]:
                        break
                time.sleep(0.05)
        finally:
            self.browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                              downloadThroughput=-1, uploadThroughput=-1)
        loading = [s for s in seen if not s[0] and not s[3]]
        self.assertTrue(loading, "no progress bar")
        self.assertEqual(loading[0][2], "Das Spiel wird geladen …")
        shares = [s[1] for s in loading if s[1] >= 0]
        # Moving as the bytes arrive: many shares on the way, never back.
        self.assertEqual(shares, sorted(shares))
        self.assertGreaterEqual(len({round(v, 2) for v in shares if 0 < v < 1}), 5, shares)
        self.assertTrue(seen[-1][3], "the game did not start")
        self.assertTrue(seen[-1][0], "the progress bar stayed")

    def test_each_failure_names_its_cause_in_german(self):
        folder = self.page_copy()
        script, wasm = self.program_files(folder)

        # Opened from a disk.
        self.assertIn("Das Spiel muss von einem Webserver geladen werden",
                      self.failure_of("file://" + os.path.join(folder, "index.html")))
        self.assertIn("python3 -m http.server", self.browser.evaluate(FAILED))

        def served(change, headers=None):
            copy = self.page_copy()
            change(copy)
            server = PageServer(copy, headers=headers or {"Content-Security-Policy": STRICT_POLICY})
            self.addCleanup(server.close)
            return self.failure_of(server.url)

        # A file of the page missing: named, with the server's answer.
        for missing in (wasm, script):
            text = served(lambda copy: os.remove(os.path.join(copy, missing)))
            self.assertIn("Die Datei %s fehlt auf dem Webserver (Antwort 404)." % missing, text)

        # The program of another version under the name the page gives it
        # (a file copied in by hand, or a proxy's old copy).
        def other_version(copy):
            with open(os.path.join(copy, wasm), "r+b") as f:
                data = f.read()
                f.seek(data.rindex(b"riviridovov-version") + len(b"riviridovov-version"))
                f.write(b"000000000000")
        self.assertIn("gehören zu verschiedenen Versionen", served(other_version))

        # A policy that forbids the page its own scripts: no script of it
        # runs, so the page itself says, after a while, what the server
        # must allow (its animations sped up here).
        copy = self.page_copy()
        server = PageServer(copy, headers={"Content-Security-Policy":
                                           "default-src 'self'; script-src 'none'"})
        self.addCleanup(server.close)
        self.browser.call("Animation.enable")
        self.browser.call("Animation.setPlaybackRate", playbackRate=100)
        try:
            self.browser.call("Page.navigate", url=server.url)
            stalled = self.browser.wait_for(
                "(() => { const p = document.getElementById('stalled');"
                " return p && getComputedStyle(p).visibility == 'visible' ? p.innerText : ''; })()",
                timeout=30)
        finally:
            self.browser.call("Animation.setPlaybackRate", playbackRate=1)
            self.browser.call("Animation.disable")
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", words_of(stalled))
        self.refused.clear()

        # A policy that forbids WebAssembly names the line it needs.
        text = served(lambda copy: None, {"Content-Security-Policy": "default-src 'self'"})
        self.assertIn("verbietet der Seite, das Spiel (WebAssembly) auszuführen", text)
        self.assertIn("'wasm-unsafe-eval'", text)
        self.assertIn(STRICT_POLICY, text)

    def test_a_browser_without_webassembly_is_told_so(self):
        # Without its compiler (as a browser with JavaScript's JIT turned
        # off for security), Chromium has no WebAssembly.
        with Chromium(*PAGE, extra_args=["--enable-unsafe-swiftshader",
                                         "--js-flags=--jitless"]) as browser:
            browser.call("Page.navigate", url=self.server.url)
            text = browser.wait_for(FAILED, timeout=60)
        self.assertIn("Dieser Browser kann das Spiel nicht ausführen: ihm fehlt WebAssembly.",
                      words_of(text))

    def test_after_one_visit_it_plays_offline_and_installs(self):
        folder = self.page_copy()
        server = PageServer(folder, headers={"Content-Security-Policy": STRICT_POLICY})
        self.open_page(server)
        # Installable: a German name and the game's icon at both sizes.
        self.browser.wait_for("navigator.serviceWorker.ready.then(() => true)", timeout=60)
        self.assertEqual(self.browser.call("Page.getInstallabilityErrors")["installabilityErrors"],
                         [])
        manifest = self.browser.call("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertIn('"name": "Riviridovov – Wörter raten"', manifest["data"])
        for size in (192, 512):
            with Image.open(os.path.join(folder, "icon-%d.png" % size)) as icon:
                self.assertEqual(icon.size, (size, size))
        # The network gone, and the browser's own cache off: a reload plays.
        server.close()
        self.browser.call("Network.setCacheDisabled", cacheDisabled=True)
        self.browser.call("Network.emulateNetworkConditions", offline=True, latency=0,
                          downloadThroughput=-1, uploadThroughput=-1)
        try:
            self.browser.call("Page.reload", ignoreCache=True)
            self.browser.wait_for("(%s) || %s" % (FIRST_FRAME, FAILED), timeout=60)
            self.assertEqual(self.browser.evaluate(FAILED), "")
            self.find_client("offline")
            self.browser.click(*self.letter_at("E"))
            self.settle()
            self.assertTrue(self.is_marked("E"))
            self.assertEqual(self.tallies(), (0, 0, 0))
        finally:
            self.browser.call("Network.emulateNetworkConditions", offline=False, latency=0,
                              downloadThroughput=-1, uploadThroughput=-1)
            self.browser.call("Network.setCacheDisabled", cacheDisabled=False)
        server.requests.clear()

    def test_a_new_version_replaces_every_kept_file_at_once(self):
        folder = self.page_copy()
        server = PageServer(folder, headers={"Content-Security-Policy": STRICT_POLICY})
        self.addCleanup(server.close)
        self.open_page(server)
        self.browser.wait_for("navigator.serviceWorker.ready.then(() => true)", timeout=60)
        kept = "caches.keys()"
        [old] = self.browser.evaluate(kept)
        # A new version on the server: another page, and its worker.
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
            page = f.read()
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
            f.write(page.replace("<head>", '<head>\n<meta name="zarmek-test" content="new">'))
        with open(os.path.join(folder, "sw.js"), encoding="utf-8") as f:
            worker = f.read()
        version = re.search(r'const VERSION = "([^"]+)"', worker).group(1)
        with open(os.path.join(folder, "sw.js"), "w", encoding="utf-8") as f:
            f.write(worker.replace('"%s"' % version, '"%s-new"' % version, 1))
        # The visit that finds it still plays the kept version, whole.
        self.open_page(server)
        self.assertIsNone(self.browser.evaluate("document.querySelector('meta[name=zarmek-test]')"))
        # Then the new one is kept in place of the old, every file of it.
        self.browser.wait_for("caches.keys().then(k => k.length == 1 && k[0] != %r)" % old,
                              timeout=60)
        self.open_page(server)
        self.assertIsNotNone(self.browser.evaluate(
            "document.querySelector('meta[name=zarmek-test]') !== null || null"))
        urls = self.browser.evaluate(
            "caches.keys().then(n => caches.open(n[0])).then(c => c.keys())"
            ".then(r => r.map(x => x.url))")
        own = {server.url.rstrip("/") + path for path in server.files()
               if not path.endswith((".gz", ".br", "/sw.js"))}
        self.assertEqual(set(urls), own)
        server.requests.clear()

if __name__ == "__main__":
    if len(sys.argv) > 1 and not sys.argv[1].startswith("-"):
        DIST = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
