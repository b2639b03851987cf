#!/usr/bin/env bash
# The game's start-up time to its main menu over several runs (software
# drawing under a private X server, warm file cache), beside the time bare
# libpng takes to decode the same pictures. Builds the release configuration.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLIX_TESTS=OFF -DPLIX_BENCH=ON >/dev/null
cmake --build "$build" -j 3 --target StartupBench >/dev/null
exec "$build/bench-bin/StartupBench" "$@"
