#!/usr/bin/env bash
# Builds everything (the Linux program and tests, and the Windows program and its tests) and
# runs every test through CTest, the Windows checks under Wine included; beside them the
# checked builds: the Linux tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# sequence tests under ThreadSanitizer and each fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/install-windows-toolchain.sh
scripts/build-windows.sh >/dev/null
scripts/build.sh

# The Wine checks spend much of their time waiting for a window to change; the checked builds
# and the fuzzing run beside them and give way to them.
plain_log=build/ctest.log
ctest --test-dir build --output-on-failure -j3 >"$plain_log" 2>&1 &
plain=$!
checked_status=0
nice -n 10 scripts/sanitized-tests.sh || checked_status=$?
plain_status=0
wait "$plain" || plain_status=$?
cat "$plain_log"
[ "$plain_status" -eq 0 ] && [ "$checked_status" -eq 0 ]
