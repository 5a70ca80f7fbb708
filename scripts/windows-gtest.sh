#!/usr/bin/env bash
# Cross-builds GoogleTest for Windows from the source Debian ships with
# libgtest-dev (/usr/src/googletest), installs it under the cache folder
# and prints its prefix. Keyed, like Qt, by the source's version, the
# toolchain file and the compiler, and built once.
#
#   scripts/windows-gtest.sh        prints the prefix, building it if needed
#   ZARMEK_CACHE, ZARMEK_JOBS       as scripts/cached-build.sh says
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/cached-build.sh
source "$root/scripts/cached-build.sh"
toolchain="$root/cmake/windows-mingw.cmake"
source_dir=/usr/src/googletest

version="$(dpkg-query -W -f='${Version}' googletest)"
key="$( {
    echo "$version"
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
} | build_key)"

configure_build() {
    cmake -S "$source_dir" -B . -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -Dgtest_disable_pthreads=OFF
}
cached_build windows-gtest "GoogleTest $version for Windows" gtest-windows "$key" "$key"
