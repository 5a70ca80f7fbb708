#!/usr/bin/env bash
# run-script.sh SOURCE_DIR: the run command plays where it is started when
# that folder holds a ZARMEK.TXT (in any case), else in the lists that come
# with the game. Run in a copy of the checkout's scripts and lists, with the
# build and the game stood in for by programs that say where they ran.
set -euo pipefail
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

checkout="$work/checkout"
mkdir -p "$checkout/scripts" "$checkout/data" "$checkout/build/game/src" "$work/bin"
cp "$source/scripts/run.sh" "$checkout/scripts/"
cp -r "$source/data/lists" "$checkout/data/lists"
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/setup-debian.sh"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/cmake"
printf '#!/bin/sh\npwd >"%s"\necho "$@" >>"%s"\n' "$work/ran-in" "$work/ran-in" \
    >"$checkout/build/game/src/zarmek"
chmod +x "$checkout/scripts/setup-debian.sh" "$work/bin/cmake" "$checkout/build/game/src/zarmek"

# $1: a folder to start in; $2: where the game must play.
plays_in() {
    rm -f "$work/ran-in"
    (cd "$1" && PATH="$work/bin:$PATH" "$checkout/scripts/run.sh" --eins >"$work/run.log" 2>&1) \
        || { cat "$work/run.log"; fail "the run command failed in $1"; }
    [ "$(head -n1 "$work/ran-in")" = "$2" ] \
        || fail "started in $1, the game played in $(head -n1 "$work/ran-in"), not $2"
    [ "$(sed -n 2p "$work/ran-in")" = "--eins" ] || fail "the arguments did not reach the game"
}

mkdir "$work/empty" "$work/own" "$work/small"
plays_in "$work/empty" "$checkout/data/lists"
plays_in "$checkout" "$checkout/data/lists"
printf 'Haus\r\n' >"$work/own/ZARMEK.TXT"
plays_in "$work/own" "$work/own"
printf 'Haus\r\n' >"$work/small/zarmek.txt"
plays_in "$work/small" "$work/small"
echo "PASS"
