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
#   ZARMEK_CACHE, ZARMEK_JOBS       as scripts/cached-build.sh says
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/cached-build.sh
source "$root/scripts/cached-build.sh"
patch_files=("$root"/packaging/web/qt-wasm-*.patch)
fonts=(/usr/share/fonts/truetype/liberation/LiberationSans-{Regular,Bold,BoldItalic}.ttf)
# shellcheck source=scripts/web-env.sh
source "$root/scripts/web-env.sh"

# shellcheck source=scripts/qt-options.sh
source "$root/scripts/qt-options.sh"

# What the game uses of Qt and nothing else: Core, Gui and Widgets with the
# web platform, without threads (a page that uses threads needs headers
# from its web server that a plain static host does not send). Left out
# beside what every platform leaves out: more features none of its windows
# shows (a player's own list comes through the browser's file picker,
# which the web platform opens without Qt's file dialog).
options=(
    "${qt_build_options[@]}"
    -xplatform wasm-emscripten -no-feature-thread
    "${qt_unused_features[@]}"
    -no-feature-dbus -no-feature-testlib
    -no-feature-gif -no-feature-imageformat_bmp -no-feature-imageformat_ppm
    -no-feature-imageformat_xbm -no-feature-picture -no-feature-cssparser
    -no-feature-statustip -no-feature-tooltip -no-feature-inputdialog
    -no-feature-syntaxhighlighter -no-feature-tabwidget -no-feature-tabbar
    -no-feature-spinbox -no-feature-combobox -no-feature-tableview
    -no-feature-standarditemmodel
)

source_dir="$("$root/scripts/qt-source.sh")"
version="$(cat "$source_dir/.unpacked")"
key="$( {
    printf '%s\n' "$(basename "$source_dir")" "${options[@]}"
    cat "${patch_files[@]}"
    sha256sum "${fonts[@]}" | cut -d' ' -f1
    emcc --version | head -n 1
    clang-14 --version | head -n 1
} | build_key)"

# Hard links cost no copy; each file that changes is replaced by a file of
# its own first, so the shared tree keeps its contents.
prepare_build() {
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
}
configure_build() {
    "$build/qtbase/configure" -prefix "$prefix" "${options[@]}" -- \
        -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}
cached_build web-qt "Qt $version for WebAssembly" qt-wasm "$version-$key" "$key"
