#!/usr/bin/env bash
# Builds everything (the Linux program and tests, and the Windows program) and
# runs every test through CTest, the Windows checks under Wine included; then
# the checked builds: the Linux tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the sequence tests under ThreadSanitizer and
# each fuzz target for a minute.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/install-windows-toolchain.sh
scripts/build-windows.sh >/dev/null
scripts/build.sh
ctest --test-dir build --output-on-failure -j2
scripts/sanitized-tests.sh
