#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz for the given time, one per core at a time, built with Clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (or $2).
#   scripts/fuzz.sh [seconds per target, default 10] [build folder]
# For a long run: scripts/fuzz.sh 3600
# Each target starts from the fixtures of the ordinary tests and the seeds in
# tests/fuzz/seeds/, and keeps what it learnt in <build>/fuzz-corpus/. An input
# that breaks a property or crashes is saved as <build>/fuzz-findings/<target>-*;
# the script then fails. Mend the fault and keep the input as a fixture of the
# ordinary tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-10}
build=${2:-$root/build-asan}
source "$root/scripts/require-tools.sh"
require_tools clang++ cmake ninja

"$root/scripts/sanitized-build.sh" address "$build" fuzz_targets

# The fixtures each reader meets in the ordinary tests.
declare -A fixtures=(
    [registryfile]=$root/tests/data/registry
    [manifest]=$root/tests/data/manifests
)
# The journal's reader meets a leak inside Qt's JSON parser, which Qt, built
# without frame pointers, shows by name only to the slow unwinder (far slower
# for every target).
declare -A asan_options=([journal]=fast_unwind_on_malloc=0)
mkdir -p "$build/fuzz-findings"

# Runs one target; its verdict goes to <target>.verdict, read once all have run.
fuzz_target() {
    local target=$1 corpus=$build/fuzz-corpus/$1 log=$build/fuzz-findings/$1.log folder runs
    local seeds=()
    mkdir -p "$corpus"
    for folder in "${fixtures[$target]:-}" "$root/tests/fuzz/seeds/$target"; do
        [ -n "$folder" ] && [ -d "$folder" ] && seeds+=("$folder")
    done
    if ASAN_OPTIONS=${asan_options[$target]:-} \
        LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0 \
        "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$target-" \
        "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz_$target: ${seconds} s, ${runs:-?} runs, no finding"
    else
        echo "FAILED: fuzz_$target found an input that breaks it ($log):"
        grep -E 'property broken|ERROR: |SUMMARY|Test unit written' "$log" | head -5
    fi >"$build/fuzz-findings/$target.verdict"
}

# One target per core at a time: each is a single process.
targets=(registryfile registryvalue manifest versionorder commandline messages journal)
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= $(nproc))); do
        wait -n || true
    done
    fuzz_target "$target" &
done
wait
status=0
for target in "${targets[@]}"; do
    cat "$build/fuzz-findings/$target.verdict"
    ! grep -q '^FAILED' "$build/fuzz-findings/$target.verdict" || status=1
done
exit $status
