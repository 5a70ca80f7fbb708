#!/usr/bin/env bash
# The web build's tests: builds the page with warnings as errors
# (scripts/build-web.sh) and plays it in headless Chromium, served on the
# loopback address: the page (tests/web/test_page.py), and the page for a
# class, with lists beside it and a screen reader (tests/web/test_class.py).
#
#   scripts/test-web.sh
#   ZARMEK_WEB_SHOTS=DIR            keeps the tests' screenshots in DIR
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZARMEK_WEB_WERROR=ON "$root/scripts/build-web.sh"
# The tests skip a missing page, for a run by hand; here it is a failure.
[ -f "$root/dist/web/index.html" ] || { echo "test-web: no page in dist/web after the build" >&2; exit 1; }
# Debian's Python, which has Debian's imaging library.
cd "$root/tests/web"
# Both run, whichever fails.
failed=0
/usr/bin/python3 test_page.py "$root/dist/web" || failed=1
/usr/bin/python3 test_class.py "$root/dist/web" || failed=1
exit "$failed"
