#!/usr/bin/env bash
# validate-metadata.sh BUILD_DIR: installs the build to /usr/local (into a
# staging folder); the desktop entry and the AppStream metadata pass their
# validators, and the entry starts the binary of that prefix in the folder
# of the word lists installed with it.
set -euo pipefail
build="$1"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >"$work/install.log" \
    || { cat "$work/install.log"; fail "the install failed"; }
entry="$work/root/usr/local/share/applications/org.example.Riviridovov.desktop"
desktop-file-validate "$entry"
appstreamcli validate --no-net --pedantic "$work/root/usr/local/share/metainfo/org.example.Riviridovov.metainfo.xml"

exec_line="$(grep '^Exec=' "$entry")"
path_line="$(grep '^Path=' "$entry")"
[ "$exec_line" = "Exec=/usr/local/games/zarmek" ] || fail "the entry says $exec_line"
[ "$path_line" = "Path=/usr/local/share/games/riviridovov" ] || fail "the entry says $path_line"
[ -x "$work/root/usr/local/games/zarmek" ] || fail "no binary where the entry's Exec points"
[ -f "$work/root/usr/local/share/games/riviridovov/ZARMEK.TXT" ] \
    || fail "no ZARMEK.TXT in the folder the entry starts in"
echo "PASS"
