#!/usr/bin/env bash
# check-format.sh [--fix]: every C++ file of the tree in the style that
# .clang-format records. Lists the files that are off style and fails;
# with --fix, formats them instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 1; }
mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
off=()
for f in "${files[@]}"; do
    if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
        off+=("$f")
    fi
done
if [ ${#off[@]} -gt 0 ]; then
    echo "Off style (scripts/check-format.sh --fix formats them):"
    printf '  %s\n' "${off[@]}"
    exit 1
fi
echo "All ${#files[@]} C++ files are formatted."
