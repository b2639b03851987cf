#!/usr/bin/env bash
# Runs every fuzz target in the given folder for a bounded, deterministic run:
# fixed seed, fixed number of runs (a target slower than FUZZ_TIME seconds,
# default 20, stops there; the whole checked-in corpus runs first in any
# case), the checked-in corpus fuzz/corpus/<target>/
# as read-only input (new inputs go to a scratch folder). Targets run side by
# side, FUZZ_JOBS at a time (default: the processors this process may use);
# their results print in the order of their names.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:?fuzz binary folder}"
runs="${FUZZ_RUNS:-20000}"
seconds="${FUZZ_TIME:-20}"
jobs="${FUZZ_JOBS:-$(nproc)}"
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

# run_target <target>: one target's run; leaves <name>.ok or <name>.log
# (the end of its output) in the results folder.
run_target() {
    local target="$1" name corpus scratch work
    name="$(basename "$target")"
    corpus="$root/fuzz/corpus/$name"
    scratch="$(mktemp -d)"
    local args=(-seed=1 -runs="$runs" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=0)
    [[ -f "$root/fuzz/$name.dict" ]] && args+=(-dict="$root/fuzz/$name.dict")
    local dirs=("$scratch")
    [[ -d "$corpus" ]] && dirs+=("$corpus")
    # Each target runs in a folder of its own, so that files it leaves (a
    # trace) never land in the source tree.
    work="$(mktemp -d)"
    if (cd "$work" && "$target" "${args[@]}" "${dirs[@]}") >"$scratch.log" 2>&1; then
        touch "$results/$name.ok"
    else
        tail -n 60 "$scratch.log" >"$results/$name.log"
    fi
    rm -rf "$scratch" "$scratch.log" "$work"
}

shopt -s nullglob
targets=()
for target in "$bin"/*; do
    [[ -x "$target" ]] && targets+=("$target")
done
for target in "${targets[@]}"; do
    while (( $(jobs -rp | wc -l) >= jobs )); do
        wait -n
    done
    run_target "$target" &
done
wait

failed=0; passed=0
for target in "${targets[@]}"; do
    name="$(basename "$target")"
    if [[ -f "$results/$name.ok" ]]; then
        passed=$((passed + 1))
        echo "fuzz $name: ok"
    else
        failed=$((failed + 1))
        echo "fuzz $name: FAILED"
        cat "$results/$name.log" 2>/dev/null
    fi
done
echo "fuzz targets: $passed ok, $failed failing"
[[ $failed -eq 0 ]]
