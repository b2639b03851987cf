#!/usr/bin/env bash
# Sets everything up, builds the game and its content (no tests, no
# benchmarks) and starts it. The content is made in build/content, which
# ./test.sh uses too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
./scripts/setup.sh
build="$root/build/release"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLIX_TESTS=OFF -DPLIX_BENCH=OFF \
      -DFLIPWICK_CONTENT_DIR="${FLIPWICK_CONTENT_DIR:-$root/build/content}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target flipwick2
if [[ -x "$build/flipwick2" ]]; then
    exec "$build/flipwick2" "$@"
fi
echo "The framework is built; the game itself is not playable yet."
