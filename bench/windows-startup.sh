#!/usr/bin/env bash
# windows-startup.sh [RUNS]: the Windows game's size and its start under
# Wine, as the README gives them.
#   - the size of zarmek.exe as it ships (stripped), against the goal of
#     12 MB;
#   - exec of zarmek.exe under Wine to the game in play: its main window
#     mapped, and the first row of the letter board painted with the pixels
#     it still holds half a second later (bench/mapwatch), with a warm
#     prefix: booted, its Wine server kept running, the game started once
#     before. Goal: 1.5 s.
# The game starts in a folder of the lists that come with it, as the zip
# and the installer give them. Prints the medians and quartiles of RUNS
# runs (default 11).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-11}"

"$root/scripts/build-windows.sh" >/dev/null
cmake --preset bench -S "$root" >/dev/null
cmake --build "$root/build/bench" --target mapwatch >/dev/null
mapwatch="$root/build/bench/bench/mapwatch"
folder="$root/build/windows/dist/Riviridovov"

# shellcheck source=../tests/windows/wine-session.sh
. "$root/tests/windows/wine-session.sh"
trap wine_session_end EXIT
wine_session_prefix
wine_session_display 1280x1024
# Kept running between the runs, as it is on a desktop where any Windows
# program has run.
wineserver --persistent
play="$wine_session_dir/play"
cp -r "$folder" "$play"

# The band through the first row of the letter board (window coordinates).
probe=64,298,393,4
measure() {
    (cd "$play" && "$mapwatch" --probe "$probe" wine zarmek.exe)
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
echo "exec to the main window mapped:   $(summary 1)"
echo "exec to the game in play (board painted): $(summary 2) (goal 1500 ms)"
echo "peak resident memory half a second after the map: $(summary 3 | sed 's/ ms/ kB/; s/)/ kB)/')"
