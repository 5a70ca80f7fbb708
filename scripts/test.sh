#!/usr/bin/env bash
# Installs what is missing, checks that every C++ file is in the recorded
# style, builds with warnings as errors, and runs every test: the whole suite in
# an ordinary build (the end-to-end runs of the real binary under Xvfb
# included), the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the web build in headless Chromium, the fuzz
# targets for a bounded time each, and the Windows build under Wine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
jobs="$(nproc)"

scripts/setup-debian.sh

echo "== format"
scripts/check-format.sh

echo "== build and test"
cmake --preset default >/dev/null
cmake --build build/default -j "$jobs"
ctest --test-dir build/default --output-on-failure -j "$jobs"

echo "== sanitizers"
cmake --preset sanitize >/dev/null
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp" \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs"

# The web build, played in headless Chromium (scripts/test-web.sh).
echo "== web"
scripts/test-web.sh

if [ -f fuzz/CMakeLists.txt ]; then
    echo "== fuzzing"
    scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi

# The Windows build: Qt cross-built once (cached), the game, its zip and its
# installer, and their tests under Wine.
echo "== Windows"
scripts/test-windows.sh
