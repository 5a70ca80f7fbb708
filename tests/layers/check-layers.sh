#!/usr/bin/env bash
# check-layers.sh BUILD_DIR NAME:LIBRARY:HEADER...: builds each target
# layer_violation_NAME and passes only when every build fails because
# HEADER is not found.
set -uo pipefail
build="$1"
shift
status=0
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
