"""A static web host on the loopback address, for the page's tests and
its benchmark: it serves one folder with its folders, and nothing beyond
it, and records every path asked for. With compress=True it sends each
file gzip-compressed to a browser that accepts it, as a static host does;
with precompressed="gzip"
(or "br") it sends the compressed file the build wrote beside each file,
as nginx's gzip_static does. headers are sent with every answer (a
Content-Security-Policy, say)."""

import gzip
import http.server
import mimetypes
import os
import threading
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".ico": "image/x-icon",
    ".css": "text/css",
    ".png": "image/png",
    ".webmanifest": "application/manifest+json",
}


class PageServer:
    def __init__(self, folder, compress=False, precompressed=None, headers=None):
        self.folder = os.path.realpath(folder)
        self.compress = compress
        self.precompressed = precompressed
        self.headers = dict(headers or {})
        self.requests = []  # (method, path, status)
        # Paths asked for that get no answer until the server closes, as
        # from a stalled server.
        self.stalled = set()
        self._closing = threading.Event()
        # Compressed before the first request, as a static host keeps them.
        self._compressed = {}
        if compress:
            for path in self.files():
                full = os.path.join(self.folder, urllib.parse.unquote(path).lstrip("/"))
                with open(full, "rb") as f:
                    self._compressed[full] = gzip.compress(f.read(), compresslevel=9, mtime=0)
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def do_GET(self):
                server._serve(self)

            def do_HEAD(self):
                server._serve(self, body=False)

        class Server(http.server.ThreadingHTTPServer):
            def handle_error(self, request, client_address):
                pass  # a browser that closed its connection early

        self._httpd = Server(("127.0.0.1", 0), Handler)
        self._thread = threading.Thread(target=self._httpd.serve_forever, daemon=True)
        self._thread.start()

    @property
    def url(self):
        return "http://127.0.0.1:%d/" % self._httpd.server_address[1]

    def files(self):
        """The folder's files, those of its folders too, as the paths the
        page fetches them by (each part percent-encoded)."""
        found = []
        for below, _, names in os.walk(self.folder):
            for name in names:
                relative = os.path.relpath(os.path.join(below, name), self.folder)
                found.append("/" + urllib.parse.quote(relative.replace(os.sep, "/")))
        return sorted(found)

    def _file_of(self, path):
        relative = urllib.parse.unquote(urllib.parse.urlsplit(path).path).lstrip("/")
        if relative == "":
            relative = "index.html"
        full = os.path.realpath(os.path.join(self.folder, relative))
        # Nothing beyond the folder, whatever the path asks for.
        if not full.startswith(self.folder + os.sep) or not os.path.isfile(full):
            return None
        return full

    def _serve(self, handler, body=True):
        if handler.path in self.stalled:
            self.requests.append((handler.command, handler.path, None))
            self._closing.wait()
            return
        full = self._file_of(handler.path)
        if full is None:
            self.requests.append((handler.command, handler.path, 404))
            handler.send_error(404)
            return
        self.requests.append((handler.command, handler.path, 200))
        with open(full, "rb") as f:
            data = f.read()
        extension = os.path.splitext(full)[1]
        kind = TYPES.get(extension) or mimetypes.guess_type(full)[0] or "application/octet-stream"
        handler.send_response(200)
        handler.send_header("Content-Type", kind)
        handler.send_header("Cache-Control", "no-cache")
        for name, value in self.headers.items():
            handler.send_header(name, value)
        accepted = handler.headers.get("Accept-Encoding", "")
        stored = {"gzip": ".gz", "br": ".br"}.get(self.precompressed)
        if stored and self.precompressed in accepted and os.path.isfile(full + stored):
            with open(full + stored, "rb") as f:
                data = f.read()
            handler.send_header("Content-Encoding", self.precompressed)
        elif self.compress and "gzip" in accepted:
            data = self._compressed[full]
            handler.send_header("Content-Encoding", "gzip")
        handler.send_header("Content-Length", str(len(data)))
        handler.end_headers()
        if body:
            try:
                handler.wfile.write(data)
            except (BrokenPipeError, ConnectionResetError):
                pass  # a browser closed before the file was through

    def close(self):
        self._closing.set()
        self._httpd.shutdown()
        self._httpd.server_close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
