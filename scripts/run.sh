#!/usr/bin/env bash
# Builds the game (release, with the benchmarks) and runs the arena host on the bundled content.
# With no arguments it plays one seeded match with the bot and prints its summary
# (`arena play --seed 1`); `scripts/run.sh play ...` passes its options to `arena play`; any
# other arguments go to `arena run`, e.g. scripts/run.sh --frames 600.
# The build's messages go to standard error, so standard output holds only what the host prints.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
{
    "$root/scripts/install-deps.sh"
    cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DARENA_BUILD_TESTS=OFF
    cmake --build "$root/build/release" ${ARENA_JOBS:+-j "$ARENA_JOBS"}
} >&2
arena="$root/build/release/app/arena/arena"
if [ $# -eq 0 ]; then
    exec "$arena" play --content "$root/content" --seed 1
elif [ "$1" = play ]; then
    shift
    exec "$arena" play --content "$root/content" "$@"
fi
exec "$arena" run --content "$root/content" "$@"
