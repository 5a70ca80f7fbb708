#!/usr/bin/env bash
# What the web build costs a player: the page's files as a static host sends
# them (gzip at levels 6 and 9, brotli where installed), and the time from
# navigation to the game's first frame in headless Chromium, each run with
# a new empty profile (nothing cached): over loopback, and with Chromium's
# network emulation holding the line to 10 Mbit/s down (40 ms latency)
# while the files come gzip-compressed.
#
#   bench/web-load.sh [RUNS]        default 11 runs of each; needs dist/web
#                                   (scripts/build-web.sh)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-11}"
dist="$root/dist/web"
[ -f "$dist/index.html" ] || { echo "web-load: build the page first (scripts/build-web.sh)" >&2; exit 1; }

echo "== the page's files, in bytes"
printf '%-14s %10s %10s %10s %10s\n' file raw gzip-6 gzip-9 brotli
total_raw=0 total_6=0 total_9=0 total_br=0
for f in "$dist"/*; do
    raw=$(stat -c %s "$f")
    g6=$(gzip -6 -c "$f" | wc -c)
    g9=$(gzip -9 -c "$f" | wc -c)
    br=-
    if command -v brotli >/dev/null; then
        br=$(brotli -q 11 -c "$f" | wc -c)
        total_br=$((total_br + br))
    fi
    printf '%-14s %10d %10d %10d %10s\n' "$(basename "$f")" "$raw" "$g6" "$g9" "$br"
    total_raw=$((total_raw + raw)) total_6=$((total_6 + g6)) total_9=$((total_9 + g9))
done
command -v brotli >/dev/null || total_br=-
printf '%-14s %10d %10d %10d %10s\n' total "$total_raw" "$total_6" "$total_9" "$total_br"
echo "(goal: at most 4,000,000 bytes as a static host sends them)"

PYTHONPATH="$root/tests/web" /usr/bin/python3 - "$dist" "$runs" <<'EOF'
import statistics
import sys

from chromium import Chromium
from pageserver import PageServer

dist, runs = sys.argv[1], int(sys.argv[2])
FIRST_FRAME = "performance.getEntriesByName('zarmek-first-frame').map(e => e.startTime)[0]"


def first_frame(line=None):
    """Milliseconds from navigation to the first frame, in a new browser."""
    with PageServer(dist, compress=line is not None) as server, Chromium() as browser:
        browser.call("Network.enable")
        browser.call("Network.setCacheDisabled", cacheDisabled=True)
        if line:
            browser.call("Network.emulateNetworkConditions", offline=False,
                         latency=line["latency"], downloadThroughput=line["down"],
                         uploadThroughput=line["up"])
        browser.call("Page.navigate", url=server.url)
        return browser.wait_for(FIRST_FRAME, timeout=60)


def report(name, times):
    times = sorted(times)
    quartiles = statistics.quantiles(times, n=4) if len(times) > 1 else times * 3
    print("%-44s median %6.0f ms, quartiles %6.0f-%6.0f ms, range %6.0f-%6.0f ms"
          % (name, statistics.median(times), quartiles[0], quartiles[2], times[0], times[-1]))


school_line = {"latency": 40, "down": 10_000_000 / 8, "up": 2_000_000 / 8}
loopback = [first_frame() for _ in range(runs)]
line = [first_frame(school_line) for _ in range(runs)]
print("== navigation to the first frame, %d runs each, nothing cached" % runs)
report("loopback, uncompressed", loopback)
report("10 Mbit/s, 40 ms, gzip (goal: under 3000 ms)", line)
EOF
