#!/usr/bin/env bash
# Runs every fuzz target in the given folder for a bounded, deterministic run:
# fixed seed, fixed number of runs, the checked-in corpus fuzz/corpus/<target>/
# as read-only input (new inputs go to a scratch folder).
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:?fuzz binary folder}"
runs="${FUZZ_RUNS:-20000}"
failed=0; passed=0
shopt -s nullglob
for target in "$bin"/*; do
    [[ -x "$target" ]] || continue
    name="$(basename "$target")"
    corpus="$root/fuzz/corpus/$name"
    scratch="$(mktemp -d)"
    args=(-seed=1 -runs="$runs" -max_total_time=120 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=0)
    [[ -f "$root/fuzz/$name.dict" ]] && args+=(-dict="$root/fuzz/$name.dict")
    dirs=("$scratch")
    [[ -d "$corpus" ]] && dirs+=("$corpus")
    # Each target runs in a folder of its own, so that files it leaves (a
    # trace) never land in the source tree.
    work="$(mktemp -d)"
    if (cd "$work" && "$target" "${args[@]}" "${dirs[@]}") >"$scratch.log" 2>&1; then
        passed=$((passed + 1))
        echo "fuzz $name: ok"
    else
        failed=$((failed + 1))
        echo "fuzz $name: FAILED"
        tail -n 60 "$scratch.log"
    fi
    rm -rf "$scratch" "$scratch.log" "$work"
done
echo "fuzz targets: $passed ok, $failed failing"
[[ $failed -eq 0 ]]
