#!/usr/bin/env bash
# sign.sh FILE.exe
# Signs a Windows program in place with Authenticode (Debian's
# osslsigncode), by the certificate and key of the PKCS#12 file
# ZARMEK_SIGN_PKCS12, whose password is ZARMEK_SIGN_PASSWORD. With
# ZARMEK_SIGN_TIMESTAMP, the address of a time-stamping server (RFC 3161),
# the signature is stamped there, so that it stays valid after the
# certificate has expired.
set -euo pipefail
file="$1"
[ -f "${ZARMEK_SIGN_PKCS12:-}" ] || { echo "sign.sh: ZARMEK_SIGN_PKCS12 names no file" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The password goes in a file only this user reads, not on a command line
# that every process sees.
(umask 077 && printf '%s' "${ZARMEK_SIGN_PASSWORD:-}" >"$work/password")
stamp=()
[ -z "${ZARMEK_SIGN_TIMESTAMP:-}" ] || stamp=(-ts "$ZARMEK_SIGN_TIMESTAMP")
osslsigncode sign -pkcs12 "$ZARMEK_SIGN_PKCS12" -readpass "$work/password" -h sha256 \
    -n "Riviridovov" -i "https://www.ryf.example.org" "${stamp[@]}" \
    -in "$file" -out "$work/signed.exe" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    exit 1
}
mv "$work/signed.exe" "$file"
