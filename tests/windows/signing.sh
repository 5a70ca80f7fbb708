#!/usr/bin/env bash
# signing.sh SOURCE_DIR GAME.exe ICON.ico VERSION
# Given a certificate, the build signs what a player downloads: the game,
# the installer and the uninstaller the installer writes. A certificate of
# the run's own (self-signed, for code signing), a password with a blank
# and a quote in it; the signatures checked against that certificate.
set -euo pipefail
source_dir="$1" game="$2" icon="$3" version="$4"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=wine-session.sh
. "$here/wine-session.sh"
trap wine_session_end EXIT
wine_session_folder
work="$wine_session_dir"
fail() { echo "FAIL: $*"; exit 1; }

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=RYF Testzertifikat" \
    -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" 2>/dev/null
password="ein \"Kennwort\" mit Lücke"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/cert.pem" -passout "pass:$password" \
    -out "$work/cert.p12"
ZARMEK_SIGN_PKCS12="$work/cert.p12" ZARMEK_SIGN_PASSWORD="$password" \
    "$source_dir/packaging/windows/make-dist.sh" "$source_dir" "$game" "$icon" "$version" "$work/dist" \
    || fail "the signed build failed"

signed() { osslsigncode verify -CAfile "$work/cert.pem" -in "$1" >"$work/verify.log" 2>&1; }
signed "$work/dist/Riviridovov/zarmek.exe" || fail "zarmek.exe is not signed: $(cat "$work/verify.log")"
setup="$work/dist/Riviridovov-$version-setup.exe"
signed "$setup" || fail "the installer is not signed: $(cat "$work/verify.log")"
# The uninstaller exists once the installer has written it.
export HOME="$work/home"
mkdir -p "$HOME"
wine_session_prefix
(cd "$work" && wine "$setup" /S) >"$work/setup.log" 2>&1 || fail "the signed installer did not install"
uninstaller="$(find "$WINEPREFIX/drive_c/users" -name Deinstallieren.exe | head -n1)"
signed "$uninstaller" || fail "the uninstaller is not signed: $(cat "$work/verify.log")"
# And without a certificate nothing is signed: the check above can fail.
"$source_dir/packaging/windows/make-dist.sh" "$source_dir" "$game" "$icon" "$version" "$work/unsigned"
signed "$work/unsigned/Riviridovov/zarmek.exe" && fail "an unsigned build's zarmek.exe passes as signed"
echo "PASS"
