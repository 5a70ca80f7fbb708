#!/usr/bin/env bash
# Renders the README's screenshots offscreen: a game in progress, a won
# game, and the information window.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
cmake --preset default >/dev/null
cmake --build build/default --target zarmek-screenshot
for scene in play won6 info; do
    QT_QPA_PLATFORM=offscreen build/default/tools/screenshot/zarmek-screenshot "docs/$scene.png" "$scene"
done
echo "wrote docs/play.png docs/won6.png docs/info.png"
