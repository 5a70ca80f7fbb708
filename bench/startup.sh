#!/usr/bin/env bash
# startup.sh [RUNS]: start-up of the game against a bare Qt Widgets window of
# the same size, on a private Xvfb display, in alternating runs: time from
# exec to the first mapped window and peak resident memory at that moment.
# Prints the medians and the ratios game / bare.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-30}"
build="$root/build/bench"

cmake --preset bench -S "$root" >/dev/null
cmake --build "$build" --target zarmek bare-window mapwatch >/dev/null

work="$(mktemp -d)"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do display="$(head -n1 "$work/displayfd" 2>/dev/null || true)"; [ -n "$display" ] && break; sleep 0.05; done
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A full word list, as a player would have it.
mkdir "$work/play"
for i in $(seq 1000); do printf 'Wort%d\r\n' "$i"; done >"$work/play/ZARMEK.TXT"
cd "$work/play"

# Warm the caches once.
"$build/bench/mapwatch" "$build/src/zarmek" >/dev/null
"$build/bench/mapwatch" "$build/bench/bare-window" >/dev/null

for _ in $(seq "$runs"); do
    "$build/bench/mapwatch" "$build/bench/bare-window" >>"$work/bare"
    "$build/bench/mapwatch" "$build/src/zarmek" >>"$work/game"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms="$(cut -d' ' -f1 "$work/bare" | median)"
game_ms="$(cut -d' ' -f1 "$work/game" | median)"
bare_kb="$(cut -d' ' -f2 "$work/bare" | median)"
game_kb="$(cut -d' ' -f2 "$work/game" | median)"
awk -v bm="$bare_ms" -v gm="$game_ms" -v bk="$bare_kb" -v gk="$game_kb" 'BEGIN {
    printf "%-14s %10s %10s\n", "", "map (ms)", "peak (MB)"
    printf "%-14s %10.1f %10.1f\n", "bare window", bm, bk / 1024
    printf "%-14s %10.1f %10.1f\n", "game", gm, gk / 1024
    printf "%-14s %10.2f %10.2f\n", "ratio", gm / bm, gk / bk
}'
