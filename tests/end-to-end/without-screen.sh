#!/usr/bin/env bash
# The game started on a window system that has no screen (a frame buffer
# that cannot be opened, no display) stops with a clear message and a
# failure, rather than crashing.
set -u
zarmek="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'Haus\r\n' >"$work/ZARMEK.TXT"
cd "$work"
env -i HOME="$work" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
    QT_QPA_PLATFORM="linuxfb:fb=$work/no-such-frame-buffer" \
    timeout 20 "$zarmek" >"$work/out" 2>&1
status=$?
if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
    echo "expected a plain failure without a screen, got exit status $status"
    cat "$work/out"
    exit 1
fi
if ! grep -q 'zarmek: the window system "linuxfb" has no screen to show the game on' "$work/out"; then
    echo "no message saying that there is no screen:"
    cat "$work/out"
    exit 1
fi
echo "ok: exit status $status"
