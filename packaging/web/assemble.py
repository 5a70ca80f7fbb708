#!/usr/bin/env python3
"""Writes the web page's folder from the built program and the page's
sources, as a static web host serves it:

- the program's two files named by their version, a hash of their
  contents (zarmek-VERSION.js, zarmek-VERSION.wasm), each carrying the
  version inside too, so the page's loader tells a file of another version
  from its own; the loader and the style sheet named by their own hashes;
- index.html naming them, sw.js naming every file of the page, the web app
  manifest and the icons beside them;
- each file precompressed beside it (.gz and .br), for servers that send a
  stored compressed file (nginx's gzip_static, Apache's MultiViews).

    assemble.py PROGRAM_DIR SOURCE_DIR DIST_DIR

PROGRAM_DIR holds zarmek.js and zarmek.wasm as the build wrote them;
SOURCE_DIR is packaging/web; DIST_DIR is made anew, with the icons
(favicon.ico, icon-192.png, icon-512.png) already in it.
"""

import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

SECTION = b"riviridovov-version"


def leb128(number):
    out = bytearray()
    while True:
        byte = number & 0x7F
        number >>= 7
        if number:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def with_version_section(wasm, version):
    """The module with a custom section (id 0) that holds the version;
    custom sections change nothing the module does."""
    name = leb128(len(SECTION)) + SECTION
    body = name + version.encode()
    return wasm + b"\x00" + leb128(len(body)) + body


def short_hash(data):
    return hashlib.sha256(data).hexdigest()[:12]


def main(program_dir, source_dir, dist):
    with open(os.path.join(program_dir, "zarmek.js"), "rb") as f:
        script = f.read()
    with open(os.path.join(program_dir, "zarmek.wasm"), "rb") as f:
        wasm = f.read()
    version = short_hash(script + wasm)
    # Emscripten's start function carries the version it was built with.
    script += ('\ncreateQtAppInstance.version = "%s";\n' % version).encode()
    wasm = with_version_section(wasm, version)

    files = {}

    def write(name, data):
        with open(os.path.join(dist, name), "wb") as f:
            f.write(data)
        files[name] = data

    program_js = "zarmek-%s.js" % version
    program_wasm = "zarmek-%s.wasm" % version
    write(program_js, script)
    write(program_wasm, wasm)
    for source, stem, extension in (("loader.js", "loader", ".js"), ("page.css", "page", ".css")):
        with open(os.path.join(source_dir, source), "rb") as f:
            data = f.read()
        name = "%s-%s%s" % (stem, short_hash(data), extension)
        write(name, data)
        if stem == "loader":
            loader = name
        else:
            style = name

    with open(os.path.join(source_dir, "index.html"), encoding="utf-8") as f:
        page = f.read()
    for key, value in (("@STYLE@", style), ("@LOADER@", loader), ("@PROGRAM_JS@", program_js),
                       ("@PROGRAM_WASM@", program_wasm), ("@VERSION@", version),
                       ("@PROGRAM_BYTES@", str(len(script) + len(wasm)))):
        page = page.replace(key, value)
    # The loader counts the .js as a whole once it has arrived.
    page = page.replace('data-bytes="', 'data-script-bytes="%d" data-bytes="' % len(script), 1)
    write("index.html", page.encode())
    shutil.copyfile(os.path.join(source_dir, "manifest.webmanifest"),
                    os.path.join(dist, "manifest.webmanifest"))
    for name in ("manifest.webmanifest", "favicon.ico", "icon-192.png", "icon-512.png"):
        with open(os.path.join(dist, name), "rb") as f:
            files[name] = f.read()

    # The worker's version covers every file it keeps, so any change of the
    # page is a new worker that replaces them all.
    page_version = short_hash(b"".join(files[name] for name in sorted(files)))
    with open(os.path.join(source_dir, "sw.js"), encoding="utf-8") as f:
        worker = f.read()
    worker = worker.replace('"@VERSION@"', json.dumps(page_version))
    worker = worker.replace("@FILES@", json.dumps(sorted(files)))
    write("sw.js", worker.encode())

    for name in sorted(files):
        path = os.path.join(dist, name)
        with open(path + ".gz", "wb") as f:
            f.write(gzip.compress(files[name], compresslevel=9, mtime=0))
        subprocess.run(["brotli", "--quality=11", "--force", "--keep", "--output=" + path + ".br",
                        path], check=True)
    print(version)


if __name__ == "__main__":
    main(*sys.argv[1:4])
