#!/usr/bin/env bash
# Sets everything up, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs every fuzz target for a short fixed run on
# its checked-in corpus, then runs every test through CTest. After that the
# tests are built and run once more in the release configuration (g++,
# optimised, no sanitizers), which is what players run. The game's content
# is made once, in build/content, and both configurations (and ./run.sh) use
# it. At the end a table shows where the time went, phase by phase.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$root"

# The phase table: wall-clock seconds and the processor seconds of the
# programs the phase ran (user + system, children of this script).
phase_rows=()
phase_name=""
cpu_ticks() {
    local st
    read -ra st </proc/$$/stat
    echo $(( st[15] + st[16] ))
}
phase() {
    local now ticks
    now=$EPOCHREALTIME ticks=$(cpu_ticks)
    if [[ -n "$phase_name" ]]; then
        phase_rows+=("$phase_name $(awk -v a="$phase_start" -v b="$now" 'BEGIN { printf "%.1f", b - a }') \
$(awk -v t=$((ticks - phase_ticks)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", t / hz }')")
    fi
    phase_name="${1:-}" phase_start=$now phase_ticks=$ticks
}
script_start=$EPOCHREALTIME
print_phases() {
    phase
    echo
    echo "where the time went ($(nproc) processors):"
    printf '%-22s %9s %9s\n' phase seconds "cpu s"
    local row
    for row in "${phase_rows[@]}"; do
        # shellcheck disable=SC2086
        printf '%-22s %9s %9s\n' $row
    done
    printf '%-22s %9s\n' total "$(awk -v a="$script_start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')"
}
trap print_phases EXIT

# run_tests <build folder>: CTest over one build tree, then its slowest tests.
run_tests() {
    local log="$1/ctest-output.txt" rc
    (cd "$1" && ctest -j "$jobs" --output-on-failure "${test_args[@]}") 2>&1 | tee "$log"
    rc=${PIPESTATUS[0]}
    echo "slowest tests:"
    grep -E '^ *[0-9]+/[0-9]+ Test +#' "$log" | sed -nE 's/.* Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/p' \
        | sort -rn | head -n 8 | awk '{ printf "  %8.1f s  %s\n", $1, $2 }'
    return "$rc"
}
test_args=("$@")

phase set-up
./scripts/setup.sh || { echo "setup failed" >&2; exit 1; }

build="${PLIX_BUILD_DIR:-$root/build/test}"
release="${PLIX_RELEASE_BUILD_DIR:-$build-release}"
content="${FLIPWICK_CONTENT_DIR:-$root/build/content}"
jobs="${PLIX_JOBS:-$(nproc)}"

# Ninja where it is installed (scripts/packages.txt lists it): it starts a
# target's compiles before the libraries it links are done and runs no
# helper program per object, which on two processors saves minutes over
# make. A build folder keeps the generator it was made with.
generator_for() {
    if [[ ! -f "$1/CMakeCache.txt" ]] && command -v ninja >/dev/null; then
        echo "-GNinja"
    fi
}

phase configure
cmake -S . -B "$build" $(generator_for "$build") -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DPLIX_SANITIZE=ON -DPLIX_FUZZ=ON -DPLIX_SHARED_LAYERS=ON -DPLIX_WERROR="${PLIX_WERROR:-ON}" -DPLIX_BENCH=OFF \
      -DFLIPWICK_CONTENT_DIR="$content" >/dev/null \
  || { echo "configure failed" >&2; exit 1; }

# The content first, on every processor, then the programs.
phase content
cmake --build "$build" --target flipwick_content 2>&1 | grep -v '^\[' ; [[ ${PIPESTATUS[0]} -eq 0 ]] \
  || { echo "content failed" >&2; exit 1; }

phase build
cmake --build "$build" -j "$jobs" 2>&1 | grep -v '^\[' ; [[ ${PIPESTATUS[0]} -eq 0 ]] \
  || { echo "build failed" >&2; exit 1; }

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

status=0
if [[ "${PLIX_SKIP_FUZZ:-0}" != "1" ]]; then
    phase fuzz
    FUZZ_JOBS="$jobs" ./scripts/fuzz.sh "$build/fuzz-bin" || status=1
fi

phase tests
run_tests "$build" || status=1

# The release configuration: the same tests, built as ./run.sh builds.
unset ASAN_OPTIONS UBSAN_OPTIONS
echo "release configuration:"
phase release-configure
if cmake -S . -B "$release" $(generator_for "$release") -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ \
         -DPLIX_SANITIZE=OFF -DPLIX_FUZZ=OFF -DPLIX_WERROR=OFF -DPLIX_BENCH=OFF \
         -DFLIPWICK_CONTENT_DIR="$content" >/dev/null; then
    phase release-build
    cmake --build "$release" -j "$jobs" 2>&1 | grep -v '^\[' ; built=${PIPESTATUS[0]}
    if [[ $built -eq 0 ]]; then
        phase release-tests
        run_tests "$release" || status=1
    else
        echo "release build failed" >&2
        status=1
    fi
else
    echo "release configure failed" >&2
    status=1
fi
exit $status
