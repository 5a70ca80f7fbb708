#!/usr/bin/env bash
# Builds the game and starts it. It plays in the current folder where that
# holds a ZARMEK.TXT (in any case, as the game finds it), and otherwise in
# the folder of the word lists that come with it (data/lists), so that a
# fresh checkout opens into a game. Arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup-debian.sh" --run-only
cmake --preset game -S "$root" >/dev/null
cmake --build "$root/build/game" --target zarmek
if [ -z "$(find . -maxdepth 1 -iname ZARMEK.TXT -print -quit)" ]; then
    echo "No ZARMEK.TXT here: playing the lists in $root/data/lists"
    cd "$root/data/lists"
fi
exec "$root/build/game/src/zarmek" "$@"
