#!/usr/bin/env bash
# Builds the game for 64-bit Windows on Debian and makes dist/: a portable
# zip (the .exe, the word lists, a read-me in German) and an installer.
#
# Installs what it needs from Debian's packages (the MinGW-w64 compilers,
# NSIS, Wine for the tests, Qt's host tools), cross-builds Qt's base module
# once from Debian's source (scripts/windows-qt.sh, cached), then the game.
#
#   scripts/build-windows.sh            the game, the zip and the installer
#   scripts/build-windows.sh --tests    the same, and the tests for Wine
#                                       (run by scripts/test-windows.sh)
#   ZARMEK_CACHE=DIR                    where Qt is kept (default ~/.cache/riviridovov)
#   ZARMEK_SIGN_PKCS12=FILE             signs the game, the installer and the
#   ZARMEK_SIGN_PASSWORD=PASSWORD       uninstaller with the certificate in FILE
#   ZARMEK_SIGN_TIMESTAMP=URL           (PKCS#12), stamped by the server at URL
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="${ZARMEK_JOBS:-$(nproc)}"
tests=OFF
[ "${1:-}" = "--tests" ] && tests=ON

scripts/setup-debian.sh --windows

qt="$(scripts/windows-qt.sh)"
extra=()
if [ "$tests" = ON ]; then
    extra+=(-DGTest_DIR="$(scripts/windows-gtest.sh)/lib/cmake/GTest"
            -DCMAKE_CROSSCOMPILING_EMULATOR="$root/tests/windows/wine-run.sh")
fi

build=build/windows
# A build folder made with another Qt (other options, another compiler)
# would keep finding that one: it is made anew.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
echo "== Windows: the game"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DZARMEK_WARNINGS_AS_ERRORS=ON \
    -DZARMEK_BUILD_TESTS="$tests" \
    "${extra[@]}" >/dev/null
# Signed when a certificate is given (packaging/windows/sign.sh): the
# downloads are made anew, so that none stays unsigned.
if [ -n "${ZARMEK_SIGN_PKCS12:-}" ]; then
    rm -f "$build"/dist/*-setup.exe
fi
cmake --build "$build" --parallel "$jobs"

# The build makes the player's folder, the zip and the installer.
rm -rf dist
mkdir -p dist
cp "$build"/dist/*.zip "$build"/dist/*-setup.exe dist/
exe="$build/dist/Riviridovov/zarmek.exe"
for file in dist/*; do
    echo "$file: $(du -k "$file" | cut -f1) KiB"
done
echo "zarmek.exe: $(stat -c %s "$exe") bytes"
