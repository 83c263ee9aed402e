#!/usr/bin/env bash
# Builds every layer and its tests with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
# Fails when the build or any test fails. ARENA_JOBS, when set, is the build's job count.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DARENA_SANITIZE=ON -DARENA_BUILD_BENCH=OFF
cmake --build "$root/build/asan" ${ARENA_JOBS:+-j "$ARENA_JOBS"}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$root/build/asan" --output-on-failure -j "$(nproc)"
