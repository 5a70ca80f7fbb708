#!/usr/bin/env bash
# check-layers.sh SOURCE_DIR BUILD_DIR NAME:LIBRARY:HEADER...: builds each
# target layer_violation_NAME and passes only when every build fails because
# HEADER is not found. Then checks that no source of the game or the word
# list names a header of Qt's widget or drawing modules by its module
# folder (<QtWidgets/QWidget>), which the Qt include folder would still let
# through, and that no platform check stands outside src/platform/.
set -uo pipefail
source="$1"
build="$2"
shift 2
status=0
qualified="$(grep -rnE '^\s*#\s*include\s*[<"]Qt(Widgets|Gui|OpenGL|OpenGLWidgets|Svg|PrintSupport)/' \
    "$source/src/game" "$source/src/words" || true)"
if [ -n "$qualified" ]; then
    echo "FAIL: the game or the word list includes a widget or drawing header:"
    echo "$qualified"
    status=1
else
    echo "ok: no widget or drawing header named by its module in the game or the word list"
fi
# Platform checks live under src/platform/ alone: the game, the word list
# and the windows are the same on every system.
checks="$(grep -rnE '^\s*#\s*(if|ifdef|ifndef|elif).*(Q_OS_|_WIN32|__EMSCRIPTEN__|__linux__|__APPLE__)' \
    "$source/src/game" "$source/src/words" "$source/src/ui" "$source/src/main.cpp" || true)"
if [ -n "$checks" ]; then
    echo "FAIL: a platform check outside src/platform/:"
    echo "$checks"
    status=1
else
    echo "ok: no platform check outside src/platform/"
fi
for violation in "$@"; do
    IFS=: read -r name library header <<<"$violation"
    if output="$(cmake --build "$build" --target "layer_violation_$name" 2>&1)"; then
        echo "FAIL: $header was found from $library"
        status=1
    elif ! grep -q "$header: No such file or directory" <<<"$output"; then
        echo "FAIL: $name did not fail for the include of $header:"
        echo "$output" | tail -n 20
        status=1
    else
        echo "ok: $library cannot include $header"
    fi
done
exit "$status"
