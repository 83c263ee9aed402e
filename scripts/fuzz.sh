#!/usr/bin/env bash
# Builds the fuzzing harnesses (fuzz/*.cpp) with clang 14, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for SECONDS (default 60) on its seed corpus and
# regression cases. Fails when any harness finds a crash, a leak, a timeout (an input taking over
# 10 s) or an out-of-memory (over 2 GB).
#
#   scripts/fuzz.sh [SECONDS]
#
# ARENA_JOBS (default 8) is the build's job count and how many harnesses run at once. What a run
# finds stays in build/fuzz/: the grown corpora in corpus/, failing inputs in artifacts/, each
# harness's output in logs/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
jobs="${ARENA_JOBS:-8}"
case "$seconds" in '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;; esac

"$root/scripts/install-deps.sh" --fuzz
build="$root/build/fuzz"
# Only the layers and the harnesses: no tests, no benchmarks.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DARENA_FUZZ=ON -DARENA_BUILD_TESTS=OFF -DARENA_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/logs" "$build/artifacts" "$build/corpus"

# One harness: its working corpus starts from the seeds and the regression cases, and keeps
# what earlier runs found.
run_one() {
    local name="$1" seeds="$root/fuzz/corpus/$1" regressions="$root/fuzz/regressions/$1"
    local corpus="$build/corpus/$name" artifacts="$build/artifacts/$name/"
    mkdir -p "$corpus" "$artifacts"
    local dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    [ -d "$regressions" ] && dirs+=("$regressions")
    if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts" -print_final_stats=1 "${dirs[@]}" >"$build/logs/$name.log" 2>&1; then
        echo "fuzz $name: clean, $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$name.log" |
            grep -o '[0-9]*$') runs in ${seconds} s"
    else
        echo "fuzz $name: FAILED (see $build/logs/$name.log, inputs in $artifacts)"
        tail -n 40 "$build/logs/$name.log"
        return 1
    fi
}
export -f run_one
export root build seconds

names=()
for source in "$root"/fuzz/*.cpp; do
    names+=("$(basename "$source" .cpp)")
done
echo "fuzzing ${#names[@]} harnesses for $seconds s each, $jobs at a time"
failed=0
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} || failed=1
if [ "$failed" -ne 0 ]; then
    echo "fuzzing found failures" >&2
    exit 1
fi
echo "fuzzing clean: ${#names[@]} harnesses"
