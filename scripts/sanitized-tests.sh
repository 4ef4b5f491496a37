#!/usr/bin/env bash
# Checked builds with Clang: the Linux tests once under AddressSanitizer with
# UndefinedBehaviorSanitizer (build-asan/), the sequence tests, whose workers
# write what the window reads, under ThreadSanitizer (build-tsan/), and each
# fuzz target for a minute (scripts/fuzz.sh runs them longer).
#   scripts/sanitized-tests.sh [seconds per fuzz target, default 60]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/require-tools.sh"
require_tools clang++ cmake ninja ctest
suppressions=$root/tests/sanitizers
sequence_tests=(tst_installsequence tst_uninstallsequence tst_upgrade)
# The checks that drive a program from outside (Windows, registry client,
# accessibility bus) need no sanitizer of ours: the plain build runs them.
not_here='windows|registry_client|accessibility'

"$root/scripts/sanitized-build.sh" address "$root/build-asan" all
# The fault sweep's whole runs take several times as long here: a few of its
# operations per fault still take each failure path through the sanitizers.
KEELVIEW_FAULT_SAMPLE=4 ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$suppressions/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j2 -E "$not_here"

"$root/scripts/sanitized-build.sh" thread "$root/build-tsan" "${sequence_tests[@]}"
pattern=$(IFS='|'; echo "^(${sequence_tests[*]})\$")
# Qt itself is not instrumented: what it reads and writes is left to it.
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$suppressions/tsan.supp \
    ctest --test-dir "$root/build-tsan" --output-on-failure -j2 -R "$pattern"

"$root/scripts/fuzz.sh" "${1:-60}" "$root/build-asan"
