#!/usr/bin/env bash
# Cross-builds GoogleTest for Windows from the source Debian ships with
# libgtest-dev (/usr/src/googletest), installs it under the cache folder
# and prints its prefix. Keyed, like Qt, by the source's version, the
# toolchain file and the compiler, and built once.
#
#   scripts/windows-gtest.sh        prints the prefix, building it if needed
#   ZARMEK_CACHE=DIR                the cache folder (default ~/.cache/riviridovov)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cache="${ZARMEK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riviridovov}"
jobs="${ZARMEK_JOBS:-$(nproc)}"
toolchain="$root/cmake/windows-mingw.cmake"
source_dir=/usr/src/googletest

version="$(dpkg-query -W -f='${Version}' googletest)"
key="$( {
    echo "$version"
    cat "$toolchain"
    x86_64-w64-mingw32-g++-posix --version | head -n 1
} | sha256sum | cut -c1-12)"
prefix="$cache/gtest-windows/$key"

mkdir -p "$cache/gtest-windows"
exec 8>"$cache/gtest-windows/.lock"
flock 8
if [ -f "$prefix/.built" ]; then
    echo "$prefix"
    exit 0
fi

build="$cache/gtest-windows/.build-$key"
rm -rf "$build" "$prefix"
echo "windows-gtest: building GoogleTest $version for Windows" >&2
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -Dgtest_disable_pthreads=OFF >"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
cmake --build "$build" --parallel "$jobs" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
cmake --install "$build" >>"$build.log" 2>&1
rm -rf "$build" "$build.log"
touch "$prefix/.built"
echo "$prefix"
