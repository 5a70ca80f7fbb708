#!/usr/bin/env bash
# windows-startup.sh [RUNS]: the Windows game's size and its start under
# Wine, as docs/windows.md gives them.
#   - the size of zarmek.exe as it ships (stripped), against the goal of
#     12 MB;
#   - exec of zarmek.exe under Wine to the game in play: its main window
#     shown, and the letter board painted in its green, with a warm prefix:
#     booted, its Wine server kept running, the game started once before.
#     Goal: 1.5 s. The screen is polled, which takes some 30 ms a look: the
#     figures are that much coarser than those of bench/startup.sh.
# The game starts in a folder of the lists that come with it, as the zip
# and the installer give them. Prints the medians and quartiles of RUNS
# runs (default 11).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-11}"

"$root/scripts/build-windows.sh" >/dev/null
folder="$root/build/windows/dist/Riviridovov"

# shellcheck source=../tests/windows/wine-session.sh
. "$root/tests/windows/wine-session.sh"
trap wine_session_end EXIT
trap "exit 1" INT TERM
wine_session_prefix
wine_session_display 1280x1024
# Kept running between the runs, as it is on a desktop where any Windows
# program has run.
wineserver --persistent
play="$wine_session_dir/play"
cp -r "$folder" "$play"

now() { date +%s%N; }
# Milliseconds from exec to the main window shown, and to the board painted
# (a pixel between two of its letters in the board's green).
measure() {
    local start shown="" painted="" id="" X Y
    start="$(now)"
    (cd "$play" && exec wine zarmek.exe) >/dev/null 2>&1 &
    local game=$!
    for _ in $(seq 2000); do
        if [ -z "$id" ]; then
            id="$(xdotool search --onlyvisible --name '^RYF-Riviridovov$' 2>/dev/null | head -n1 || true)"
            [ -n "$id" ] && shown="$(now)"
        fi
        if [ -n "$id" ]; then
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if import -window root -crop "1x1+$((X + 200))+$((Y + 300))" -depth 8 txt:- 2>/dev/null \
                | grep -qi '#00C000'; then
                painted="$(now)"
                break
            fi
        fi
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    [ -n "$painted" ] || { echo "the game was never seen in play" >&2; return 1; }
    echo "$(((shown - start) / 1000000)) $(((painted - start) / 1000000))"
}
measure >/dev/null # the warm-up run

: >"$wine_session_dir/figures"
for _ in $(seq "$runs"); do
    measure >>"$wine_session_dir/figures"
done

# Median and quartiles of column $1.
summary() {
    sort -n -k"$1","$1" "$wine_session_dir/figures" | awk -v c="$1" '{ v[NR] = $c }
        END { printf "%d ms (quartiles %d-%d)", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)] }'
}
size="$(stat -c %s "$folder/zarmek.exe")"
echo "zarmek.exe: $size bytes ($(awk -v s="$size" 'BEGIN { printf "%.1f", s / 1e6 }') MB; goal 12 MB)"
echo "exec to the main window shown: $(summary 1)"
echo "exec to the game in play (the board painted): $(summary 2) (goal 1500 ms)"
