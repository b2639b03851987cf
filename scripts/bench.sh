#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark (not part of the tests).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPLIX_TESTS=OFF -DPLIX_BENCH=ON \
      -DFLIPWICK_CONTENT_DIR="${FLIPWICK_CONTENT_DIR:-$root/build/content}" >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
for b in "$build"/bench-bin/*; do
    [[ -x "$b" ]] && "$b" "$@"
done
