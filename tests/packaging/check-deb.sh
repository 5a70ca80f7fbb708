#!/usr/bin/env bash
# check-deb.sh BUILD_DIR SOURCE_DIR: builds the Debian package; lintian finds
# no error and no warning in it; it declares its dependencies, which resolve
# on this system, and a description of proper lines; it holds the game where
# Debian keeps games, with its word lists, manual pages, copyright and
# changelog; and, unpacked, the game opens into its lists from the menu
# entry's command and folder, and starts from a shell.
set -euo pipefail
build="$1"
source="$2"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian man desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$(ls "$work"/package/*.deb)"

# Debian's own checker, with every tag it shows.
lintian_ok=yes
lintian --fail-on error,warning --info --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_ok=""
grep -v "root privileges" "$work/lintian.log" || true
[ -n "$lintian_ok" ] || fail "lintian reports errors or warnings"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation libc6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
[ "$(dpkg-deb -f "$deb" Section)" = "games" ] || fail "the package is not in section games"
# No line of the extended description begins with a stray list separator.
description="$(dpkg-deb -f "$deb" Description)"
echo "Description: $description"
if grep -q '^ *;' <<<"$description"; then fail "a description line starts with ';'"; fi

contents="$(dpkg-deb -c "$deb")"
for file in ./usr/games/zarmek ./usr/share/applications/org.example.Riviridovov.desktop \
    ./usr/share/metainfo/org.example.Riviridovov.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.Riviridovov.svg \
    ./usr/share/icons/hicolor/32x32/apps/org.example.Riviridovov.png \
    ./usr/share/games/riviridovov/ZARMEK.TXT \
    ./usr/share/man/man6/zarmek.6.gz ./usr/share/man/de/man6/zarmek.6.gz \
    ./usr/share/doc/riviridovov/copyright ./usr/share/doc/riviridovov/changelog.gz; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
if grep -q ' \./usr/bin/' <<<"$contents"; then fail "the package installs to /usr/bin"; fi
if grep -q '\.exceptions$' <<<"$contents"; then fail "the package holds a list's exceptions file"; fi

dpkg-deb -x "$deb" "$work/root"
lists="$work/root/usr/share/games/riviridovov"
# Every list of the source, unchanged, and nothing else in the lists folder.
shopt -s nullglob
sources=("$source"/data/lists/*.TXT)
[ ${#sources[@]} -ge 2 ] || fail "the source holds ${#sources[@]} word lists, not ZARMEK.TXT and themed ones"
for list in "${sources[@]}"; do
    cmp -s "$list" "$lists/$(basename "$list")" || fail "$(basename "$list") is not installed as it is"
done
installed=("$lists"/*)
[ ${#installed[@]} -eq ${#sources[@]} ] || fail "the lists folder holds ${#installed[@]} files for ${#sources[@]} lists"

# The copyright file is machine-readable and states the game's terms as the
# information window does.
head -n1 "$work/root/usr/share/doc/riviridovov/copyright" \
    | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
terms="Dieses Programm ist Freeware. Es darf kostenlos benutzt und unverändert weitergegeben werden. Die Benutzung geschieht auf eigene Gefahr."
stated="$(sed -n '/^License: /,/^[A-Z]/{/^ /p}' "$work/root/usr/share/doc/riviridovov/copyright" | tr -s ' \n' '  ' | sed 's/^ //; s/ $//')"
[ "$stated" = "$terms" ] || fail "the copyright file states '$stated'"

# The manual pages read without complaint, in English and German.
for page in man/man6 man/de/man6; do
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/root/usr/share/$page/zarmek.6.gz" \
        >"$work/page.txt" 2>"$work/page.log"
    [ ! -s "$work/page.log" ] || { cat "$work/page.log"; fail "man warns about $page/zarmek.6"; }
done
grep -q "BESCHREIBUNG" "$work/page.txt" || fail "the German manual page is not German"

# Its dependencies resolve (a dry run; nothing is installed).
if command -v apt-get >/dev/null; then
    apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
        || { cat "$work/apt.log"; fail "the package cannot be installed here"; }
fi

# Unpacked, it opens into its lists from the menu entry's command and folder
# (both inside the unpacked tree), and it starts from a shell.
entry="$work/root/usr/share/applications/org.example.Riviridovov.desktop"
command="$(sed -n 's/^Exec=//p' "$entry")"
folder="$(sed -n 's/^Path=//p' "$entry")"
[ "$command" = "/usr/games/zarmek" ] || fail "unexpected menu command '$command'"
[ "$folder" = "/usr/share/games/riviridovov" ] || fail "unexpected menu folder '$folder'"
desktop-file-validate "$entry"
bash "$source/tests/end-to-end/scenario.sh" "$work/root$command" opens-into-folder "$work/root$folder"
bash "$source/tests/end-to-end/scenario.sh" "$work/root$command" starts-and-quits
