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

# shellcheck source=scripts/qt-options.sh
source "$root/scripts/qt-options.sh"

# What the game and its tests use of Qt, and nothing else: Core, Gui,
# Widgets and Test, the windows platform plugin and the offscreen one (for
# the tests, with the FreeType it draws text with). Left out beside what
# every platform leaves out: the system libraries Windows lacks, what
# Debian's source does not carry (the tablet headers) or what needs a newer
# Windows SDK than MinGW's (DirectWrite 3, Direct2D), and more features no
# window of the game shows. Some that look unused stay because Qt's own
# sources need them: the input dialog, the table and tree views (the
# Windows style) and regular expressions (PCRE2 is required). Link-time
# optimisation is not used: Debian's MinGW linker cannot read GCC's LTO
# objects from the static libraries.
options=(
    "${qt_build_options[@]}"
    -platform linux-g++ -xplatform win32-g++
    -no-opengl -no-dbus -no-icu -no-glib -no-fontconfig -qt-freetype -no-zstd
    -qt-zlib -qt-libpng -qt-pcre -qt-harfbuzz -qt-doubleconversion
    -no-libjpeg -no-gif
    "${qt_unused_features[@]}"
    -no-feature-vulkan -no-feature-tabletevent
    -no-feature-directwrite -no-feature-directwrite3 -no-feature-direct2d
    -no-feature-style-stylesheet -no-feature-xmlstreamreader
    -no-feature-xmlstreamwriter -no-feature-sha3-fast
    -no-feature-completer -no-feature-fscompleter -no-feature-filesystemmodel
    -no-feature-transposeproxymodel -no-feature-concatenatetablesproxymodel
    -no-feature-identityproxymodel
    -no-feature-statusbar -no-feature-toolbox
    -no-feature-datetimeparser -no-feature-process -no-feature-effects
    -no-feature-gestures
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
