#!/usr/bin/env bash
# Builds the Windows game, its zip and its installer (scripts/build-windows.sh)
# with the tests, and runs them all under Wine: the unit and offscreen tests
# through CTest, with Wine as the emulator, then the real .exe and the
# installer on a private Xvfb display (tests/windows/). Each run has a Wine
# prefix and a display of its own, which go when it ends.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${ZARMEK_JOBS:-$(nproc)}"

# Wine and Xvfb are needed before the build.
scripts/setup-debian.sh --windows
# shellcheck source=../tests/windows/wine-session.sh
. tests/windows/wine-session.sh
trap wine_session_end EXIT
trap "exit 1" INT TERM
# The tests are listed at build time by running them: the prefix and the
# display are there before the build.
wine_session_prefix
wine_session_display 1280x1024
wine_session_fonts
export ZARMEK_WINEPREFIX="$WINEPREFIX"

scripts/build-windows.sh --tests

echo "== Windows: tests under Wine"
ctest --test-dir build/windows --output-on-failure -j "$jobs"
