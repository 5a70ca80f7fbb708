# Sourced by the web build's scripts: points Qt's CMake and Emscripten at
# Debian's emscripten package.
#
# Qt's CMake finds Emscripten through an EMSDK folder laid out as the
# upstream SDK lays it out: a .emscripten file that names the compiler's
# folder below it, and in that folder emcc, its tools and its CMake
# toolchain file. Debian installs the same compiler elsewhere (/usr/bin,
# /usr/share/emscripten), so the folder made here holds only links to it.
# Emscripten runs its JavaScript tools in Node, which finds Debian's own
# JavaScript modules (acorn) only when told where they are.
#
# Sets EMSDK and NODE_PATH; the folder goes under the cache folder
# (scripts/cached-build.sh, whose variables it sets too).

# shellcheck source=scripts/cached-build.sh
source "$(dirname "${BASH_SOURCE[0]}")/cached-build.sh"
web_emroot=/usr/share/emscripten

if [ ! -f "$web_emroot/emcc.py" ]; then
    echo "web-env: Debian's emscripten is not installed ($web_emroot)" >&2
    return 1
fi

# Keyed by the compiler's version: the links name the package's files.
EMSDK="$cache/emsdk-$(cat "$web_emroot/emscripten-version.txt" | tr -dc '0-9.')"
if [ ! -f "$EMSDK/.emscripten" ]; then
    web_links="$EMSDK.new-$$"
    rm -rf "$web_links"
    mkdir -p "$web_links/upstream/emscripten"
    for web_entry in "$web_emroot"/*; do
        ln -s "$web_entry" "$web_links/upstream/emscripten/"
    done
    # Debian starts each tool through one wrapper that runs the Python
    # script of the name it is called by.
    for web_tool in emcc em++ emar emranlib; do
        ln -sf "$web_emroot/wrapper" "$web_links/upstream/emscripten/$web_tool"
    done
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$web_links/.emscripten"
    mkdir -p "$cache"
    rm -rf "$EMSDK"
    mv "$web_links" "$EMSDK"
    unset web_links web_entry web_tool
fi
export EMSDK
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
unset web_emroot
