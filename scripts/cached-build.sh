# shellcheck shell=bash
# Sourced by the scripts that make something once and keep it under the
# cache folder (Qt's source, the Windows and web Qt, GoogleTest for Windows,
# the emscripten links), which every worktree of the machine shares.
#
#   ZARMEK_CACHE=DIR    the cache folder (default ~/.cache/riviridovov)
#   ZARMEK_JOBS=N       parallel jobs of a build (default: the cores this may use)
cache="${ZARMEK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/riviridovov}"
jobs="${ZARMEK_JOBS:-$(nproc)}"

# The key of a build: the first 12 hex digits of the SHA-256 of what is
# written to standard input (everything the build depends on).
build_key() { sha256sum | cut -c1-12; }

# cached_build NAME WHAT FOLDER PREFIX KEY
# Prints the folder $cache/FOLDER/PREFIX and exits, making it first when it
# is not there: with the folder's lock held, so that two runs at once make
# it once. NAME starts every line said on the way, WHAT says what is made
# ("Qt 6.4.2 for Windows"). The caller defines
#   prepare_build     (optional) fills "$build" and "$prefix" before the
#                     configuring (a patched copy of a source, files the
#                     prefix keeps)
#   configure_build   configures a CMake tree in the current folder,
#                     "$build/out", for installing into "$prefix"
# and these steps find the scratch folder in $build (removed once the
# build is installed) and the prefix in $prefix. The build, the install
# and the mark that the prefix is whole are the same for every build.
cached_build() {
    local name="$1" what="$2" folder="$cache/$3"
    prefix="$folder/$4"
    build="$folder/.build-$5"
    mkdir -p "$folder"
    exec 8>"$folder/.lock"
    flock 8
    if [ -f "$prefix/.built" ]; then
        echo "$prefix"
        exit 0
    fi
    rm -rf "$build" "$prefix"
    mkdir -p "$build/out" "$prefix"
    if declare -F prepare_build >/dev/null; then
        prepare_build
    fi
    echo "$name: configuring $what" >&2
    (cd "$build/out" && configure_build) >"$build/configure.log" 2>&1 || {
        tail -n 40 "$build/configure.log" >&2
        exit 1
    }
    echo "$name: building $what with $jobs jobs" >&2
    cmake --build "$build/out" --parallel "$jobs" >"$build/build.log" 2>&1 || {
        grep -m 20 -B 2 -A 8 'error' "$build/build.log" >&2 || tail -n 40 "$build/build.log" >&2
        exit 1
    }
    cmake --install "$build/out" >"$build/install.log" 2>&1 || {
        tail -n 40 "$build/install.log" >&2
        exit 1
    }
    rm -rf "$build"
    touch "$prefix/.built"
    echo "$prefix"
    exit 0
}

# forget_build_of_other_qt FOLDER QT
# Removes FOLDER, a CMake build folder of the game, when it was configured
# with another Qt than the one installed at QT (other options, another
# compiler): its cache would keep finding that one.
forget_build_of_other_qt() {
    if [ -f "$1/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$2/lib/cmake/Qt6" "$1/CMakeCache.txt"; then
        rm -rf "$1"
    fi
}
