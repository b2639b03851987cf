#!/usr/bin/env bash
# Sets everything up, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every fuzz target for a short fixed run on
# its checked-in corpus, then runs every test through CTest.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
./scripts/setup.sh || { echo "setup failed" >&2; exit 1; }

build="${PLIX_BUILD_DIR:-$root/build/test}"
jobs="$(nproc)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DPLIX_SANITIZE=ON -DPLIX_FUZZ=ON -DPLIX_WERROR="${PLIX_WERROR:-ON}" -DPLIX_BENCH=OFF >/dev/null \
  || { echo "configure failed" >&2; exit 1; }
cmake --build "$build" -j "$jobs" 2>&1 | grep -v '^\[' ; [[ ${PIPESTATUS[0]} -eq 0 ]] \
  || { echo "build failed" >&2; exit 1; }

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
if [[ "${PLIX_SKIP_FUZZ:-0}" != "1" ]]; then
    ./scripts/fuzz.sh "$build/fuzz-bin" || status=1
fi

(cd "$build" && ctest -j "$jobs" --output-on-failure "$@") || status=1
exit $status
