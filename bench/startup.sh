#!/usr/bin/env bash
# startup.sh [--also NAME=PROGRAM]... [RUNS [FOLDER]]: start-up of the game
# against two Qt Widgets baselines of the same window size, on one private
# Xvfb display, in alternating runs:
#   - exec to the first mapped window, against a bare window;
#   - exec to the first complete paint (the board's letters on screen with
#     the window's final pixels), against a window that shows one label;
#   - peak resident memory half a second after the map, against the bare
#     window.
# Prints the medians with their quartiles and the ratios game / baseline.
# The game starts in a folder holding a list of 1,000 words, or a copy of
# the list files of FOLDER (such as data/lists, the lists that come with
# the game), so that what the file list costs shows too.
#
# Each --also adds another build of the game (one made from a tree with a
# change, say), timed in the same alternating runs and printed beside the
# game, with the medians of its ratios to the game's run of the same round:
# two builds compared so are measured under the same load, which no two
# runs of this script are.
#
# Every program runs in the same emptied environment: the private display,
# a private home folder, the C.UTF-8 locale and one private session bus
# that offers no services. On it Qt's accessibility bridge asks once for an
# accessibility bus and finds none, in every program alike; with no bus at
# all, each start would try to launch one instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
also=()
while [ "${1:-}" = --also ]; do
    case "${2:-}" in
    ?*=?*) ;;
    *) echo "--also takes NAME=PROGRAM" >&2; exit 2 ;;
    esac
    name="${2%%=*}"
    program="$(realpath "${2#*=}")"
    [[ "$name" =~ ^[A-Za-z0-9_-]+$ && ! "$name" =~ ^(bare|label|game)$ ]] \
        || { echo "--also: a NAME of letters, digits, - and _, other than bare, label and game" >&2; exit 2; }
    [ -x "$program" ] || { echo "--also: $program is no program" >&2; exit 2; }
    also+=("$name=$program")
    shift 2
done
runs="${1:-31}"
lists="${2:-}"
if [ -n "$lists" ]; then
    lists="$(cd "$lists" && pwd)" || exit 1
fi
build="$root/build/bench"

for tool in Xvfb dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup-debian.sh)" >&2; exit 1; }
done

cmake --preset bench -S "$root" >/dev/null
cmake --build "$build" --target zarmek bare-window label-window mapwatch >/dev/null

work="$(mktemp -d)"
xvfb=""
bus=""
cleanup() {
    [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
display=""
for _ in $(seq 100); do display="$(head -n1 "$work/displayfd" 2>/dev/null || true)"; [ -n "$display" ] && break; sleep 0.05; done
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }

mkdir -m 700 "$work/runtime" "$work/home"
cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$work/runtime/bus</listen>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
exec 4<> "$work/busfd"
dbus-daemon --config-file="$work/bus.conf" --nofork --nopidfile --print-address=4 2>/dev/null &
bus=$!
address=""
for _ in $(seq 100); do address="$(head -n1 "$work/busfd" 2>/dev/null || true)"; [ -n "$address" ] && break; sleep 0.05; done
[ -n "$address" ] || { echo "dbus-daemon did not start" >&2; exit 1; }

run() {
    env -i PATH="/usr/bin:/bin" HOME="$work/home" LANG=C.UTF-8 DISPLAY=":$display" \
        XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="$address" \
        "$build/bench/mapwatch" "$@"
}

# The probes: a band through the first row of the letter board, and one
# through the label's line of text; the bare window gets a band too, so the
# watcher costs every program the same.
declare -A games=([game]="$build/src/zarmek")
for entry in "${also[@]}"; do games[${entry%%=*}]="${entry#*=}"; done
measure() {
    case "$1" in
    label) run --probe 0,181,467,4 "$build/bench/label-window" ;;
    bare) run --probe 0,181,467,4 "$build/bench/bare-window" ;;
    *) run --probe 64,298,393,4 "${games[$1]}" ;;
    esac
}
programs=(bare label game)
for entry in "${also[@]}"; do programs+=("${entry%%=*}"); done

# A full word list, as a player would have it, or the lists of FOLDER.
mkdir "$work/play"
if [ -n "$lists" ]; then
    cp "$lists"/*.TXT "$work/play/"
else
    for i in $(seq 1000); do printf 'Wort%d\r\n' "$i"; done >"$work/play/ZARMEK.TXT"
fi
cd "$work/play"

# Warm the caches once.
for program in "${programs[@]}"; do measure "$program" >/dev/null; done

# Alternating rounds: round r runs the programs turned round by r places,
# backwards in every other round, so each program runs about as often just
# before as just after each of the others (for three, all six orders).
count=${#programs[@]}
for round in $(seq 0 $((runs - 1))); do
    for i in $(seq 0 $((count - 1))); do
        at=$(((round / 2 + i) % count))
        [ $((round % 2)) -eq 1 ] && at=$(((round / 2 + count - 1 - i) % count))
        program="${programs[$at]}"
        measure "$program" >>"$work/$program"
    done
done

# Medians and quartiles of column $2 of file $1.
stats() {
    cut -d' ' -f"$2" "$1" | sort -n | awk '
        function at(q,   i) { i = q * (NR - 1) + 1; return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
        { v[NR] = $1 } END { printf "%s %s %s\n", at(0.5), at(0.25), at(0.75) }'
}
read -r bare_map bare_map_lo bare_map_hi < <(stats "$work/bare" 1)
read -r game_map game_map_lo game_map_hi < <(stats "$work/game" 1)
read -r label_paint label_paint_lo label_paint_hi < <(stats "$work/label" 2)
read -r game_paint game_paint_lo game_paint_hi < <(stats "$work/game" 2)
read -r bare_kb bare_kb_lo bare_kb_hi < <(stats "$work/bare" 3)
read -r game_kb game_kb_lo game_kb_hi < <(stats "$work/game" 3)
incomplete="$(awk '$4 != 1' "$work/game" | wc -l)"

awk -v runs="$runs" \
    -v bm="$bare_map" -v bml="$bare_map_lo" -v bmh="$bare_map_hi" \
    -v gm="$game_map" -v gml="$game_map_lo" -v gmh="$game_map_hi" \
    -v lp="$label_paint" -v lpl="$label_paint_lo" -v lph="$label_paint_hi" \
    -v gp="$game_paint" -v gpl="$game_paint_lo" -v gph="$game_paint_hi" \
    -v bk="$bare_kb" -v bkl="$bare_kb_lo" -v bkh="$bare_kb_hi" \
    -v gk="$game_kb" -v gkl="$game_kb_lo" -v gkh="$game_kb_hi" 'BEGIN {
    printf "medians of %d alternating runs (quartiles in brackets)\n", runs
    printf "%-22s %-24s %s\n", "", "baseline", "game"
    printf "%-22s %-24s %s\n", "map (ms)", sprintf("%.1f [%.1f-%.1f] bare", bm, bml, bmh), sprintf("%.1f [%.1f-%.1f]", gm, gml, gmh)
    printf "%-22s %-24s %s\n", "complete paint (ms)", sprintf("%.1f [%.1f-%.1f] label", lp, lpl, lph), sprintf("%.1f [%.1f-%.1f]", gp, gpl, gph)
    printf "%-22s %-24s %s\n", "peak memory (MB)", sprintf("%.1f [%.1f-%.1f] bare", bk / 1024, bkl / 1024, bkh / 1024), sprintf("%.1f [%.1f-%.1f]", gk / 1024, gkl / 1024, gkh / 1024)
    printf "ratios: map %.2f x bare, complete paint %.2f x label, peak memory %.2f x bare\n", gm / bm, gp / lp, gk / bk
}'
if [ "$incomplete" -gt 0 ]; then
    echo "note: in $incomplete game runs the window changed outside the probe after the board was painted" >&2
fi
for entry in "${also[@]}"; do
    name="${entry%%=*}"
    read -r map map_lo map_hi < <(stats "$work/$name" 1)
    read -r paint paint_lo paint_hi < <(stats "$work/$name" 2)
    read -r kb kb_lo kb_hi < <(stats "$work/$name" 3)
    awk -v name="$name" -v bm="$bare_map" -v lp="$label_paint" -v bk="$bare_kb" \
        -v m="$map" -v ml="$map_lo" -v mh="$map_hi" -v p="$paint" -v pl="$paint_lo" -v ph="$paint_hi" \
        -v k="$kb" -v kl="$kb_lo" -v kh="$kb_hi" 'BEGIN {
        printf "%s: map %.1f [%.1f-%.1f] ms, complete paint %.1f [%.1f-%.1f] ms, peak memory %.1f [%.1f-%.1f] MB\n", name, m, ml, mh, p, pl, ph, k / 1024, kl / 1024, kh / 1024
        printf "%s: ratios: map %.2f x bare, complete paint %.2f x label, peak memory %.2f x bare\n", name, m / bm, p / lp, k / bk
    }'
    # Against the game round by round: the ratio of the two runs of each
    # round, which ran side by side under the same load.
    paste -d' ' "$work/game" "$work/$name" | awk '{ print $5 / $1, $6 / $2, $7 / $3 }' >"$work/$name.ratios"
    read -r rm rm_lo rm_hi < <(stats "$work/$name.ratios" 1)
    read -r rp rp_lo rp_hi < <(stats "$work/$name.ratios" 2)
    read -r rk rk_lo rk_hi < <(stats "$work/$name.ratios" 3)
    awk -v name="$name" -v m="$rm" -v ml="$rm_lo" -v mh="$rm_hi" -v p="$rp" -v pl="$rp_lo" -v ph="$rp_hi" \
        -v k="$rk" -v kl="$rk_lo" -v kh="$rk_hi" 'BEGIN {
        printf "%s: against the game, round by round: map %.3f [%.3f-%.3f] x, complete paint %.3f [%.3f-%.3f] x, peak memory %.3f x\n", name, m, ml, mh, p, pl, ph, k
    }'
    incomplete="$(awk '$4 != 1' "$work/$name" | wc -l)"
    if [ "$incomplete" -gt 0 ]; then
        echo "note: in $incomplete $name runs the window changed outside the probe after the board was painted" >&2
    fi
done
