"""Headless Chromium driven through its DevTools protocol, over a pipe.

Chromium started with --remote-debugging-pipe reads commands on its file
descriptor 3 and writes answers and events on 4, each a JSON text ended by
a NUL byte: no socket, no port and no client library are needed.
"""

import base64
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time


def chromium_binary():
    """The browser: CHROMIUM if set, else chromium on PATH."""
    path = os.environ.get("CHROMIUM") or shutil.which("chromium")
    if not path:
        raise RuntimeError("chromium is not installed (apt-get install chromium)")
    return path


class ProtocolError(RuntimeError):
    pass


class Chromium:
    """One browser with one page, its profile in a new empty folder."""

    def __init__(self, width=1280, height=800, extra_args=()):
        self._profile = tempfile.mkdtemp(prefix="zarmek-chromium-")
        to_browser_read, self._to_browser = os.pipe()
        self._from_browser, from_browser_write = os.pipe()
        args = [
            chromium_binary(),
            "--headless",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + self._profile,
            "--remote-debugging-pipe",
            "--window-size=%d,%d" % (width, height),
            "--hide-scrollbars",
            "--mute-audio",
            *extra_args,
            "about:blank",
        ]
        # Chromium refuses to start as root with its sandbox on; a player
        # is never root, so only then is it turned off.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")

        def to_pipes():
            os.dup2(to_browser_read, 3)
            os.dup2(from_browser_write, 4)

        self._log = open(os.path.join(self._profile, "stderr.log"), "wb")
        self._process = subprocess.Popen(
            args, stdin=subprocess.DEVNULL, stdout=self._log, stderr=self._log,
            pass_fds=(3, 4), preexec_fn=to_pipes, close_fds=True)
        os.close(to_browser_read)
        os.close(from_browser_write)

        self._next_id = 0
        self._answers = {}
        self._answered = threading.Condition()
        self.events = queue.Queue()
        self._listeners = []
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self._session = self.call("Target.attachToTarget", targetId=page["targetId"],
                                  flatten=True)["sessionId"]

    # --- the protocol -----------------------------------------------------

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                with self._answered:
                    self._answers[None] = "closed"
                    self._answered.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                text, buffer = buffer.split(b"\0", 1)
                message = json.loads(text)
                if "id" in message:
                    with self._answered:
                        self._answers[message["id"]] = message
                        self._answered.notify_all()
                else:
                    for listener in list(self._listeners):
                        listener(message)
                    self.events.put(message)

    def call(self, method, session=True, timeout=30, **params):
        """Sends one command (to the page, unless session is False) and
        returns its result."""
        with self._answered:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params}
        if session and getattr(self, "_session", None) and not method.startswith("Target."):
            message["sessionId"] = self._session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._answered:
            while number not in self._answers:
                if None in self._answers:
                    raise ProtocolError("the browser closed the pipe: " + self.stderr())
                left = deadline - time.monotonic()
                if left <= 0:
                    raise ProtocolError("no answer to %s within %ss" % (method, timeout))
                self._answered.wait(left)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise ProtocolError("%s: %s" % (method, answer["error"]))
        return answer.get("result", {})

    def listen(self, function):
        """Calls function(message) for every event from now on."""
        self._listeners.append(function)

    def stderr(self):
        self._log.flush()
        with open(self._log.name, "rb") as log:
            return log.read().decode(errors="replace")[-4000:]

    # --- the page ---------------------------------------------------------

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression in the page (awaited)."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True, timeout=timeout)
        if "exceptionDetails" in result:
            raise ProtocolError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, interval=0.05):
        """Waits until a JavaScript expression is true; returns its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise TimeoutError("not true within %ss: %s" % (timeout, expression))
            time.sleep(interval)

    def screenshot(self, path=None):
        """The page as PNG bytes, also written to path if given."""
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])
        if path:
            with open(path, "wb") as f:
                f.write(data)
        return data

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      buttons=1 if kind == "mousePressed" else 0, clickCount=1)

    def move_mouse(self, x, y):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def swipe(self, x0, y0, x1, y1, steps=8):
        """A finger put down at x0,y0, moved to x1,y1 and lifted there."""
        self.call("Input.dispatchTouchEvent", type="touchStart",
                  touchPoints=[{"x": x0, "y": y0}])
        for i in range(1, steps + 1):
            self.call("Input.dispatchTouchEvent", type="touchMove",
                      touchPoints=[{"x": x0 + (x1 - x0) * i / steps,
                                    "y": y0 + (y1 - y0) * i / steps}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, key, code, text=None, key_code=0):
        """One key pressed and released, as a keyboard sends it."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", **down)
        # A key is held a moment, as a finger holds it: what its press
        # brings about is done before it comes up.
        time.sleep(0.05)
        self.call("Input.dispatchKeyEvent", type="keyUp", key=key, code=code,
                  windowsVirtualKeyCode=key_code, nativeVirtualKeyCode=key_code)

    def close(self):
        try:
            self.call("Browser.close", session=False, timeout=5)
        except (ProtocolError, OSError):
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        for fd in (self._to_browser, self._from_browser):
            try:
                os.close(fd)
            except OSError:
                pass
        self._log.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
