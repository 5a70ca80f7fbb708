#!/usr/bin/env bash
# Serves the web build (dist/web/, from scripts/build-web.sh) on this
# computer only, for a try in a browser: open the address it prints.
# Ctrl+C stops it.
#
#   scripts/serve-web.sh [PORT]     default port 8000
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="$root/dist/web"
port="${1:-8000}"

if [ ! -f "$dist/index.html" ]; then
    echo "serve-web: no page in ${dist#"$root"/}/: run scripts/build-web.sh first" >&2
    exit 1
fi
echo "Riviridovov: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
# Python's server sends a .wasm file as application/wasm, which a browser
# needs to compile it as it arrives.
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dist"
