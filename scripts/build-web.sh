#!/usr/bin/env bash
# Builds the game as a web page and writes it to dist/web/: the page and its
# loader, the program (.js and .wasm, with the word lists that come with the
# game) named by its version, the service worker for offline play, the web
# app manifest and the icons, each file also precompressed (.gz, .br)
# beside it (packaging/web/assemble.py). Any static web host serves the
# folder as it is; scripts/serve-web.sh serves it here.
#
# Installs what it needs from Debian (emscripten, binaryen, Chromium for the
# tests), builds Qt for WebAssembly once (scripts/web-qt.sh, cached), then
# the game with it.
#
#   scripts/build-web.sh            the page, in dist/web/
#   ZARMEK_WEB_WERROR=ON            compiler warnings are errors (the tests)
#   ZARMEK_JOBS=N                   parallel jobs (default: the cores this may use)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${ZARMEK_JOBS:-$(nproc)}"
build="$root/build/web"
dist="$root/dist/web"

"$root/scripts/setup-debian.sh" --web
qt="$("$root/scripts/web-qt.sh")"
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"

echo "build-web: building the game for the web" >&2
# A build folder made with another Qt keeps that Qt's toolchain: it starts
# anew.
if [ "$(cat "$build/.qt-prefix" 2>/dev/null)" != "$qt" ]; then
    rm -rf "$build"
fi
mkdir -p "$build"
echo "$qt" >"$build/.qt-prefix"
"$qt/bin/qt-cmake" -G Ninja -S "$root" -B "$build" \
    -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DZARMEK_BUILD_TESTS=OFF \
    -DZARMEK_WARNINGS_AS_ERRORS="${ZARMEK_WEB_WERROR:-OFF}" >/dev/null
cmake --build "$build" --parallel "$jobs" --target zarmek

rm -rf "$dist"
mkdir -p "$dist"
# The window's icon, at the sizes a browser shows a page's icon in, and
# blown up pixel for pixel to the sizes an installed web app is shown at.
pictures="$root/src/ui/pictures"
convert "$pictures"/zarmek{16,,@2x}.xpm "$dist/favicon.ico"
convert "$pictures/zarmek@2x.xpm" -filter point -resize 192x192 "$dist/icon-192.png"
convert "$pictures/zarmek@2x.xpm" -filter point -resize 512x512 "$dist/icon-512.png"
python3 "$root/packaging/web/assemble.py" "$build/src" "$root/packaging/web" "$dist" >/dev/null
echo "build-web: the page is in ${dist#"$root"/}/" >&2
