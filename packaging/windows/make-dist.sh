#!/usr/bin/env bash
# make-dist.sh SOURCE_DIR GAME.exe ICON.ico VERSION OUT_DIR
# Makes, in OUT_DIR, what a Windows player downloads: Riviridovov/ (the
# stripped game, the word lists and the read-me, as the player's folder),
# the portable zip of that folder and the installer (installer.nsi).
set -euo pipefail
source_dir="$1"
game="$2"
icon="$3"
version="$4"
out="$5"

stage="$out/Riviridovov"
rm -rf "$out"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/zarmek.exe" "$game"
cp "$source_dir"/data/lists/*.TXT "$source_dir/packaging/windows/Liesmich.html" "$stage/"

(cd "$out" && zip -q -X -r "Riviridovov-$version-windows.zip" Riviridovov)

# The installer names each list, so that its uninstaller removes those
# and no list the player added.
lists="$out/lists.nsh"
{
    echo '!macro InstallLists'
    for list in "$source_dir"/data/lists/*.TXT; do echo "    File \"\${STAGE}\\$(basename "$list")\""; done
    echo '!macroend'
    echo '!macro RemoveLists'
    for list in "$source_dir"/data/lists/*.TXT; do echo "    Delete \"\$INSTDIR\\$(basename "$list")\""; done
    echo '!macroend'
} >"$lists"
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
    -DSTAGE="$(cd "$stage" && pwd)" -DLISTS="$(cd "$out" && pwd)/lists.nsh" -DICON="$icon" \
    -DOUTFILE="$(cd "$out" && pwd)/Riviridovov-$version-setup.exe" \
    "$source_dir/packaging/windows/installer.nsi" >/dev/null
rm "$lists"
