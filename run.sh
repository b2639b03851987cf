#!/usr/bin/env bash
# Sets everything up, builds the game and starts it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
./scripts/setup.sh
build="$root/build/release"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLIX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
if [[ -x "$build/flipwick2" ]]; then
    exec "$build/flipwick2" "$@"
fi
echo "The framework is built; the game itself is not playable yet."
