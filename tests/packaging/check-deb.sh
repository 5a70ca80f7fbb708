#!/usr/bin/env bash
# check-deb.sh BUILD_DIR SOURCE_DIR: builds the Debian package, checks what it
# declares and holds, that its dependencies resolve on this system, and that
# the game starts both from its menu entry's command and from a shell.
set -euo pipefail
build="$1"
source="$2"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$(ls "$work"/package/*.deb)"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation libc6; do
    grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed"
done
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/zarmek ./usr/share/applications/org.example.Riviridovov.desktop \
    ./usr/share/metainfo/org.example.Riviridovov.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.example.Riviridovov.svg \
    ./usr/share/icons/hicolor/32x32/apps/org.example.Riviridovov.png; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done

# Its dependencies resolve (a dry run; nothing is installed).
if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
    apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
        || { cat "$work/apt.log"; fail "the package cannot be installed here"; }
fi

# Unpacked, it starts from the menu entry's command and from a shell.
dpkg-deb -x "$deb" "$work/root"
command="$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/org.example.Riviridovov.desktop")"
[ "$command" = "zarmek" ] || fail "unexpected menu command '$command'"
PATH="$work/root/usr/bin:$PATH" bash "$source/tests/end-to-end/scenario.sh" "$command" starts-and-quits
bash "$source/tests/end-to-end/scenario.sh" "$work/root/usr/bin/zarmek" starts-and-quits
