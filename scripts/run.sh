#!/usr/bin/env bash
# Builds the game and starts it in the current folder (where it looks for
# ZARMEK.TXT and the other word lists).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup-debian.sh" --run-only
cmake --preset game -S "$root" >/dev/null
cmake --build "$root/build/game" --target zarmek
exec "$root/build/game/src/zarmek" "$@"
