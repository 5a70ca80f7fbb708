#!/usr/bin/env bash
# What the web build costs a player: the page's files as a static host sends
# them (as they are, gzip at levels 6 and 9, and the brotli files the build
# writes), and the time from navigation to the game in play (its first
# frame) in headless Chromium, each run with a new empty profile (nothing
# cached): over loopback, and with Chromium's network emulation holding the
# line to a school's 10 Mbit/s down with 40 ms latency and to a shared
# line's (or 3G's) 1.6 Mbit/s with 300 ms, while the server sends the gzip
# files the build wrote, as nginx's gzip_static does; and on each line the
# time from the page's arrival to its first paint, which shows the progress
# bar.
#
#   bench/web-load.sh [RUNS]        default 11 runs on loopback and the fast
#                                   line, a third of them (at least 3) on the
#                                   slow one; needs dist/web
#                                   (scripts/build-web.sh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-11}"
dist="$root/dist/web"
[ -f "$dist/index.html" ] || { echo "web-load: build the page first (scripts/build-web.sh)" >&2; exit 1; }

echo "== the page's files, in bytes"
printf '%-26s %10s %10s %10s %10s\n' file raw gzip-6 gzip-9 brotli
total_raw=0 total_6=0 total_9=0 total_br=0
for f in "$dist"/*; do
    case "$f" in *.gz | *.br) continue ;; esac
    raw=$(stat -c %s "$f")
    g6=$(gzip -6 -c "$f" | wc -c)
    g9=$(stat -c %s "$f.gz")
    br=$(stat -c %s "$f.br")
    printf '%-26s %10d %10d %10d %10d\n' "$(basename "$f")" "$raw" "$g6" "$g9" "$br"
    total_raw=$((total_raw + raw)) total_6=$((total_6 + g6)) total_9=$((total_9 + g9))
    total_br=$((total_br + br))
done
printf '%-26s %10d %10d %10d %10d\n' total "$total_raw" "$total_6" "$total_9" "$total_br"
echo "(goal: at most 4,000,000 bytes gzip-compressed)"

PYTHONPATH="$root/tests/web" /usr/bin/python3 - "$dist" "$runs" <<'EOF'
import statistics
import sys

from chromium import Chromium
from pageserver import PageServer

dist, runs = sys.argv[1], int(sys.argv[2])
FIRST_FRAME = "performance.getEntriesByName('zarmek-first-frame').map(e => e.startTime)[0]"
# The first paint shows the progress bar: the page's loading notice comes
# before its style sheet.
PROGRESS_SHOWN = ("performance.getEntriesByName('first-contentful-paint')[0].startTime - "
                  "performance.getEntriesByType('navigation')[0].responseEnd")


def first_frame(line=None):
    """Milliseconds from navigation to the game in play, and from the
    page's arrival to its first paint (the progress bar), in a new
    browser."""
    with PageServer(dist, precompressed="gzip" if line else None) as server, \
            Chromium(extra_args=["--enable-unsafe-swiftshader"]) as browser:
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        if line:
            browser.call("Network.emulateNetworkConditions", offline=False,
                         latency=line["latency"], downloadThroughput=line["down"],
                         uploadThroughput=line["up"])
        browser.call("Page.navigate", url=server.url)
        in_play = browser.wait_for(FIRST_FRAME, timeout=120)
        shown = browser.evaluate(PROGRESS_SHOWN)
        return in_play, shown


def report(name, times):
    times = sorted(times)
    quartiles = statistics.quantiles(times, n=4) if len(times) > 1 else times * 3
    print("%-42s median %6.0f ms, quartiles %6.0f-%6.0f ms, range %6.0f-%6.0f ms"
          % (name, statistics.median(times), quartiles[0], quartiles[2], times[0], times[-1]))


school_line = {"latency": 40, "down": 10_000_000 / 8, "up": 2_000_000 / 8}
slow_line = {"latency": 300, "down": 1_600_000 / 8, "up": 750_000 / 8}
loopback = [first_frame() for _ in range(runs)]
fast = [first_frame(school_line) for _ in range(runs)]
slow = [first_frame(slow_line) for _ in range(max(3, runs // 3))]
print("== navigation to the game in play, nothing cached")
report("loopback, uncompressed (goal: 500 ms)", [t for t, _ in loopback])
report("10 Mbit/s, 40 ms, gzip (goal: 3000 ms)", [t for t, _ in fast])
report("1.6 Mbit/s, 300 ms, gzip (goal: 15000 ms)", [t for t, _ in slow])
print("== the page's arrival to the progress bar on the screen (goal: 300 ms)")
report("loopback", [p for _, p in loopback])
report("10 Mbit/s, 40 ms", [p for _, p in fast])
report("1.6 Mbit/s, 300 ms", [p for _, p in slow])
EOF
