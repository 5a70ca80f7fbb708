#!/usr/bin/env bash
# fuzz.sh [SECONDS]: builds the libFuzzer targets with clang and runs each for
# SECONDS (default 60) from its seed corpus. An input that crashes a target
# is copied to fuzz/regressions/TARGET/, where the ordinary test run replays
# it from then on, and the run fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
seconds="${1:-60}"

cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j "$(nproc)"

status=0
for target in listfile game; do
    work="$(mktemp -d)"
    cp -r "fuzz/corpus/$target" "$work/corpus"
    echo "-- fuzzing $target for ${seconds}s"
    if ! ASAN_OPTIONS=detect_leaks=1 "build/fuzz/fuzz/${target}_fuzzer" \
            -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1; then
        status=1
        tail -n 40 "$work/log"
        mkdir -p "fuzz/regressions/$target"
        for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
            [ -e "$crash" ] && cp "$crash" "fuzz/regressions/$target/" && echo "kept $(basename "$crash")"
        done
        # The fuzzing run records allocation stacks two frames deep.
        echo "for complete allocation stacks: ASAN_OPTIONS=malloc_context_size=30:fast_unwind_on_malloc=0" \
            "build/fuzz/fuzz/${target}_fuzzer fuzz/regressions/$target/FILE"
    else
        grep -E "^Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)" "$work/log"
    fi
    rm -rf "$work"
done
exit "$status"
