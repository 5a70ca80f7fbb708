#!/usr/bin/env bash
# wine-run.sh PROGRAM.exe [ARGUMENTS...]
# Runs a Windows program under Wine: CTest's emulator for the cross-built
# tests. Uses the Wine prefix that ZARMEK_WINEPREFIX names (one per test
# run, made by tests/windows/wine-session.sh), else a temporary one of its
# own that goes when the program ends. Carriage returns are taken out of
# what the program prints, so that CTest reads its lines as a Linux
# program's (the test list above all).
set -uo pipefail
export WINEDEBUG=-all
# No prompt to install Mono or Gecko: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# The offscreen platform of a Qt without fontconfig reads its faces from
# one folder: the faces the Linux tests have, the Liberation faces the
# windows are designed for and DejaVu for what they lack, gathered by
# wine-session.sh. Wine passes a QT_ variable on only by this name.
export WINEQT_QPA_FONTDIR="${ZARMEK_TEST_FONTS:-/usr/share/fonts/truetype/liberation}"

own=""
if [ -n "${ZARMEK_WINEPREFIX:-}" ]; then
    export WINEPREFIX="$ZARMEK_WINEPREFIX"
else
    # shellcheck source=wine-session.sh
    . "$here/wine-session.sh"
    wine_session_prefix
    own=yes
fi

wine "$@" | tr -d '\r'
status=${PIPESTATUS[0]}
if [ -n "$own" ]; then
    wine_session_end
fi
exit "$status"
