#!/usr/bin/env bash
# heard-timing.sh [ROUNDS]: how soon Orca makes each turn heard, measured in
# what reaches the synthesizer (bench/heard-timing.py), on words of 11
# letters. Runs the game's own end-to-end set-up (a private display,
# buses, openbox, speech-dispatcher with the system's dictionaries and the
# logging output module, Orca in German); needs what scripts/setup-debian.sh
# installs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ROUNDS="${1:-10}"
build="$root/build/bench"
cmake --preset bench -S "$root" >/dev/null
cmake --build "$build" --target zarmek >/dev/null
list="$(mktemp)"
trap 'rm -f "$list"' EXIT
# Every word has 11 letters, an E, and no X.
printf '%s\r\n' Sonnenblume Regenschirm Kinderwagen Gartenzwerg Feuerwehren Winterjacke >"$list"
bash "$root/tests/end-to-end/scenario.sh" "$build/src/zarmek" orca-plays \
    "$root/bench/heard-timing.py" "$list"
