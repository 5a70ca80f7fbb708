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
echo "== Windows: the game"
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DZARMEK_WARNINGS_AS_ERRORS=ON \
    -DZARMEK_BUILD_TESTS="$tests" \
    "${extra[@]}" >/dev/null
cmake --build "$build" --parallel "$jobs"

echo "== Windows: dist/"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
stage="$build/stage"
rm -rf "$stage"
mkdir -p "$stage/Riviridovov" dist
x86_64-w64-mingw32-strip -o "$stage/Riviridovov/zarmek.exe" "$build/zarmek.exe"
cp data/lists/*.TXT packaging/windows/Liesmich.html "$stage/Riviridovov/"

zip="dist/Riviridovov-$version-windows.zip"
rm -f "$zip"
(cd "$stage" && zip -q -X -r "$root/$zip" Riviridovov)

# The installer names each list, so that its uninstaller removes those
# and no list the player added.
{
    echo '!macro InstallLists'
    for list in data/lists/*.TXT; do echo "    File \"\${STAGE}\\$(basename "$list")\""; done
    echo '!macroend'
    echo '!macro RemoveLists'
    for list in data/lists/*.TXT; do echo "    Delete \"\$INSTDIR\\$(basename "$list")\""; done
    echo '!macroend'
} >"$stage/Riviridovov/lists.nsh"
size_kb="$(du -sk --exclude=lists.nsh "$stage/Riviridovov" | cut -f1)"
setup="dist/Riviridovov-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSIZE_KB="$size_kb" \
    -DSTAGE="$root/$stage/Riviridovov" -DICON="$root/$build/windows/zarmek.ico" \
    -DOUTFILE="$root/$setup" packaging/windows/installer.nsi
rm "$stage/Riviridovov/lists.nsh"

echo "dist: $zip ($(du -k "$zip" | cut -f1) KiB), $setup ($(du -k "$setup" | cut -f1) KiB);" \
     "zarmek.exe $(du -k "$stage/Riviridovov/zarmek.exe" | cut -f1) KiB"
