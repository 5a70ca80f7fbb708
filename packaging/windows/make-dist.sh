#!/usr/bin/env bash
# make-dist.sh SOURCE_DIR GAME.exe ICON.ico VERSION OUT_DIR
# Makes, in OUT_DIR, what a Windows player downloads: Riviridovov/ (the
# stripped game, the word lists, the read-me and the face's licence, as the
# player's folder), the portable zip of that folder and the installer
# (installer.nsi).
#
# Signs the game, the installer and its uninstaller when a certificate is
# given (sign.sh): ZARMEK_SIGN_PKCS12 names a PKCS#12 file with the
# certificate and its key, ZARMEK_SIGN_PASSWORD is its password.
set -euo pipefail
source_dir="$1"
game="$2"
icon="$3"
version="$4"
out="$5"
here="$source_dir/packaging/windows"

sign=()
if [ -n "${ZARMEK_SIGN_PKCS12:-}" ] || [ -n "${ZARMEK_SIGN_PASSWORD:-}" ]; then
    [ -f "${ZARMEK_SIGN_PKCS12:-}" ] || { echo "make-dist: ZARMEK_SIGN_PKCS12 names no file" >&2; exit 1; }
    sign=("$here/sign.sh")
fi

stage="$out/Riviridovov"
rm -rf "$out"
mkdir -p "$stage"
x86_64-w64-mingw32-strip -o "$stage/zarmek.exe" "$game"
[ ${#sign[@]} -eq 0 ] || "${sign[@]}" "$stage/zarmek.exe"
cp "$source_dir"/data/lists/*.TXT "$here/Liesmich.html" "$stage/"

# The face the game carries and its terms, which ask that they go with it.
escape() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g' "$1"; }
face_version="$(dpkg-query -W -f='${Version}' fonts-liberation)"
{
    cat <<HTML
<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<title>Riviridovov – Die Schrift des Spiels</title>
<style>
body { font-family: Segoe UI, Tahoma, sans-serif; max-width: 48em; margin: 2em auto; padding: 0 1em; line-height: 1.45; }
pre { white-space: pre-wrap; font-size: 90%; }
</style>
</head>
<body>
<h1>Die Schrift des Spiels</h1>
<p><code>zarmek.exe</code> zeichnet alle Texte in der Schrift Liberation Sans
(normal, fett und fett kursiv) und trägt sie dafür in sich. Die Schrift ist
© 2007 Red Hat, Inc.; „Liberation“ ist eine Marke von Red Hat, Inc. Sie stammt
unverändert aus Debians Paket <code>fonts-liberation</code>, Version
${face_version}, dessen Quellpaket gleicher Version ihre Quelle enthält, und
steht unter den folgenden Bedingungen: der GNU General Public License,
Version 2, mit den Ausnahmen, die Red Hat für Schriften macht.</p>
<h2>Lizenz der Schrift</h2>
<pre>
HTML
    escape /usr/share/doc/fonts-liberation/copyright
    echo '</pre>'
    echo '<h2>GNU General Public License, Version 2</h2>'
    echo '<pre>'
    escape /usr/share/common-licenses/GPL-2
    echo '</pre>'
    echo '</body>'
    echo '</html>'
} >"$stage/Schriftlizenz.html"

(cd "$out" && zip -q -X -r "Riviridovov-$version-windows.zip" Riviridovov)

defines=()
[ ${#sign[@]} -eq 0 ] || defines+=(-DSIGN="\"${sign[0]}\"")
makensis -V2 -INPUTCHARSET UTF8 \
    -DVERSION="$version" -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
    -DSTAGE="$(cd "$stage" && pwd)" -DICON="$icon" "${defines[@]}" \
    -DOUTFILE="$(cd "$out" && pwd)/Riviridovov-$version-setup.exe" \
    "$here/installer.nsi" >/dev/null
