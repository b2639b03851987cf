#!/usr/bin/env bash
# Sets everything up, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every fuzz target for a short fixed run on
# its checked-in corpus, then runs every test through CTest. After that the
# tests are built and run once more in the release configuration (g++,
# optimised, no sanitizers), which is what players run.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"
./scripts/setup.sh || { echo "setup failed" >&2; exit 1; }

build="${PLIX_BUILD_DIR:-$root/build/test}"
jobs="${PLIX_JOBS:-$(nproc)}"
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

# The release configuration: the same tests, built as ./run.sh builds.
release="${PLIX_RELEASE_BUILD_DIR:-$build-release}"
unset ASAN_OPTIONS UBSAN_OPTIONS
echo "release configuration:"
if cmake -S . -B "$release" -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
         -DPLIX_SANITIZE=OFF -DPLIX_FUZZ=OFF -DPLIX_WERROR=OFF -DPLIX_BENCH=OFF >/dev/null; then
    cmake --build "$release" -j "$jobs" 2>&1 | grep -v '^\[' ; built=${PIPESTATUS[0]}
    if [[ $built -eq 0 ]]; then
        (cd "$release" && ctest -j "$jobs" --output-on-failure "$@") || status=1
    else
        echo "release build failed" >&2
        status=1
    fi
else
    echo "release configure failed" >&2
    status=1
fi
exit $status
