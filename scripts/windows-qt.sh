#!/usr/bin/env bash
# Cross-builds Qt's base module for 64-bit Windows, static and small, from
# Debian's own qt6-base source (scripts/qt-source.sh) with Debian's MinGW-w64
# compilers, installs it under the cache folder and prints its prefix.
#
# Built once: the prefix is keyed by Qt's version, the configure options,
# the toolchain file and the compiler's version, so a change of any of them
# builds anew and an unchanged one costs nothing. moc, rcc and uic come from
# the host's Qt (qt6-base-dev-tools), which is the same version.
#
#   scripts/windows-qt.sh           prints the prefix, building it if needed
#   ZARMEK_CACHE, ZARMEK_JOBS       as scripts/cached-build.sh says
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/cached-build.sh
source "$root/scripts/cached-build.sh"
toolchain="$root/cmake/windows-mingw.cmake"
compiler=x86_64-w64-mingw32-g++-posix

# What the game and its tests use of Qt, and nothing else: Core, Gui,
# Widgets and Test, the windows platform plugin and the offscreen one (for
# the tests, with the FreeType it draws text with), size-optimised. Left
# out: the modules the game has no use for and the features no window of it
# shows (dialogs, views and text formats it never opens), the system
# libraries Windows lacks, and what Debian's source does not carry (the
# tablet headers) or what needs a newer Windows SDK than MinGW's
# (DirectWrite 3, Direct2D). Some that look unused stay because Qt's own
# sources need them: the input dialog, the table and tree views (the
# Windows style) and regular expressions (PCRE2 is required). Link-time
# optimisation is not used: Debian's MinGW linker cannot read GCC's LTO
# objects from the static libraries.
options=(
    -release -static -optimize-size
    -platform linux-g++ -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-opengl -no-dbus -no-icu -no-glib -no-fontconfig -qt-freetype -no-zstd
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion
    -no-libjpeg -no-gif -no-feature-ico -no-feature-jpeg
    -no-feature-sql -no-feature-network -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml -no-feature-vulkan
    -no-feature-tabletevent -no-feature-directwrite -no-feature-directwrite3
    -no-feature-direct2d
    -no-feature-textodfwriter -no-feature-textmarkdownreader
    -no-feature-textmarkdownwriter -no-feature-pdf -no-feature-movie
    -no-feature-sessionmanager -no-feature-systemtrayicon
    -no-feature-colordialog -no-feature-filedialog -no-feature-fontdialog
    -no-feature-progressdialog -no-feature-errormessage
    -no-feature-wizard -no-feature-mdiarea -no-feature-calendarwidget
    -no-feature-datetimeedit -no-feature-dial -no-feature-lcdnumber
    -no-feature-undocommand -no-feature-undostack -no-feature-undogroup
    -no-feature-undoview -no-feature-graphicsview -no-feature-graphicseffect
    -no-feature-columnview -no-feature-datawidgetmapper -no-feature-tablewidget
    -no-feature-treewidget -no-feature-fontcombobox -no-feature-keysequenceedit
    -no-feature-splashscreen -no-feature-commandlinkbutton -no-feature-dockwidget
    -no-feature-style-stylesheet -no-feature-xmlstream -no-feature-xmlstreamreader
    -no-feature-xmlstreamwriter -no-feature-sha3-fast
    -no-feature-textbrowser -no-feature-completer
    -no-feature-fscompleter -no-feature-filesystemmodel -no-feature-transposeproxymodel
    -no-feature-concatenatetablesproxymodel -no-feature-identityproxymodel
    -no-feature-statusbar -no-feature-toolbox
    -no-feature-timezone -no-feature-datetimeparser -no-feature-process
    -no-feature-sharedmemory -no-feature-systemsemaphore -no-feature-effects
    -no-feature-whatsthis -no-feature-gestures
    -no-feature-mimetype-database -no-feature-jalalicalendar
    -no-feature-hijricalendar -no-feature-islamiccivilcalendar
)

source_dir="$("$root/scripts/qt-source.sh")"
version="$(cat "$source_dir/.unpacked")"
key="$( {
    printf '%s\n' "$(basename "$source_dir")" "${options[@]}"
    cat "$toolchain"
    "$compiler" --version | head -n 1
} | build_key)"

# The toolchain file goes with the prefix: Qt's own toolchain file, which
# the game's build uses, loads it from there.
prepare_build() { cp "$toolchain" "$prefix/windows-mingw.cmake"; }
configure_build() {
    "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
        -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$prefix/windows-mingw.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
}
cached_build windows-qt "Qt $version for Windows" qt-windows "$version-$key" "$key"
