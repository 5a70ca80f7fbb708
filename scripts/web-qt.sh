#!/usr/bin/env bash
# Builds Qt's base module for WebAssembly from Debian's own qt6-base source
# (scripts/qt-source.sh) with Debian's emscripten, static and without
# threads, installs it under the cache folder and prints its prefix.
#
# Built once: the prefix is keyed by Qt's version, the configure options,
# the patch below and the compiler's version, so a change of any of them
# builds anew and an unchanged one costs nothing. moc, rcc and uic come
# from the host's Qt (qt6-base-dev-tools), which is the same version.
#
# The source is changed by the patches packaging/web/qt-wasm-*.patch, one
# for each concern, in a linked copy of it, so the shared source stays as
# Debian has it:
#
# - qt-wasm-fonts.patch: the web platform carries its fonts inside the
#   program, and it carries the game's own face, Liberation Sans (regular,
#   bold, bold italic, from Debian's fonts-liberation: Latin, Greek and
#   Cyrillic), in place of Qt's three faces (Bitstream Vera, DejaVu Sans and
#   Sans Mono), none of which the game shows. DejaVu Sans's other scripts
#   would cost a tenth of the page's download.
# - qt-wasm-key-after-activation.patch: a key's release reaches the window
#   that its press activated (a closed box's parent), instead of none.
# - qt-wasm-scaled-pointer.patch: the pointer is placed in a window by the
#   window system's pixels, so a click lands where it is made when the
#   page scales the game to fit it.
# - qt-wasm-style-pictures.patch: the widget styles' pictures are left out
#   of the web build (another tenth of the download), as no window of the
#   game shows them.
#
#   scripts/web-qt.sh               prints the prefix, building it if needed
#   ZARMEK_CACHE=DIR                the cache folder (default ~/.cache/riviridovov)
#   ZARMEK_JOBS=N                   parallel jobs (default: the cores this may use)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${ZARMEK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riviridovov}"
jobs="${ZARMEK_JOBS:-$(nproc)}"
patch_files=("$root"/packaging/web/qt-wasm-*.patch)
fonts=(/usr/share/fonts/truetype/liberation/LiberationSans-{Regular,Bold,BoldItalic}.ttf)
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"

# What the game uses of Qt and nothing else: Core, Gui and Widgets with the
# web platform, size-optimised, without threads (a page that uses threads
# needs headers from its web server that a plain static host does not
# send). Left out: the modules the game has no use for, and the features
# none of its windows shows (dialogs, views, text formats and styles it
# never opens; a player's own list comes through the browser's file picker,
# which the web platform opens without Qt's file dialog).
options=(
    -release -static -optimize-size -no-feature-thread
    -xplatform wasm-emscripten -qt-host-path /usr
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-dbus
    -no-feature-concurrent -no-feature-xml -no-feature-testlib
    -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-imageformat_bmp
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm -no-feature-movie
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-cssparser
    -no-feature-mimetype-database
    -no-feature-sessionmanager -no-feature-systemtrayicon -no-feature-whatsthis
    -no-feature-statustip -no-feature-tooltip
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog -no-feature-progressdialog
    -no-feature-inputdialog -no-feature-errormessage -no-feature-wizard
    -no-feature-mdiarea -no-feature-calendarwidget -no-feature-datetimeedit
    -no-feature-dial -no-feature-lcdnumber -no-feature-splashscreen
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
    -no-feature-undoview -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-columnview -no-feature-datawidgetmapper -no-feature-tablewidget
    -no-feature-treewidget -no-feature-fontcombobox -no-feature-keysequenceedit
    -no-feature-commandlinkbutton -no-feature-dockwidget -no-feature-textbrowser
    -no-feature-syntaxhighlighter -no-feature-sharedmemory
    -no-feature-systemsemaphore -no-feature-jalalicalendar
    -no-feature-hijricalendar -no-feature-islamiccivilcalendar -no-feature-timezone
    -no-feature-xmlstream -no-feature-picture -no-feature-tabwidget -no-feature-tabbar
    -no-feature-spinbox -no-feature-combobox -no-feature-tableview -no-feature-standarditemmodel
)

source_dir="$("$root/scripts/qt-source.sh")"
version="$(cat "$source_dir/.unpacked")"
key="$( {
    printf '%s\n' "$(basename "$source_dir")" "${options[@]}"
    cat "${patch_files[@]}"
    sha256sum "${fonts[@]}" | cut -d' ' -f1
    emcc --version | head -n 1
    clang-14 --version | head -n 1
} | sha256sum | cut -c1-12)"
prefix="$cache/qt-wasm/$version-$key"

mkdir -p "$cache/qt-wasm"
exec 8>"$cache/qt-wasm/.lock"
flock 8
if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

build="$cache/qt-wasm/.build-$key"
rm -rf "$build" "$prefix"
mkdir -p "$build"
# Hard links cost no copy; each file that changes is replaced by a file of
# its own first, so the shared tree keeps its contents.
cp -al "$source_dir" "$build/qtbase"
(cd "$build/qtbase" && {
    for patch_file in "${patch_files[@]}"; do
        patch -p0 --dry-run --silent <"$patch_file" >/dev/null
        sed -n 's/^+++ \([^[:space:]]*\).*/\1/p' "$patch_file" | while read -r changed; do
            # Unless an earlier patch has made it a file of its own already.
            if [ "$changed" -ef "$source_dir/$changed" ]; then
                cp --remove-destination "$source_dir/$changed" "$changed"
            fi
        done
        patch -p0 --silent <"$patch_file"
    done
    cp "${fonts[@]}" src/3rdparty/wasm/
})

echo "web-qt: configuring Qt $version for WebAssembly" >&2
mkdir -p "$build/out"
(cd "$build/out" && "$build/qtbase/configure" -prefix "$prefix" "${options[@]}" -- \
    -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) \
    >"$build/configure.log" 2>&1 || {
    tail -n 40 "$build/configure.log" >&2
    exit 1
}
echo "web-qt: building Qt with $jobs jobs" >&2
cmake --build "$build/out" --parallel "$jobs" >"$build/build.log" 2>&1 || {
    grep -m 10 -A 4 'error:' "$build/build.log" >&2 || tail -n 40 "$build/build.log" >&2
    exit 1
}
cmake --install "$build/out" >"$build/install.log" 2>&1
rm -rf "$build"
touch "$prefix/.built"
echo "$prefix"
