#!/usr/bin/env bash
# Builds the setup program and starts it in a throwaway emulated Windows host
# below build/sandbox-host. Without a display it runs under Xvfb and saves a
# screenshot of the window.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh --target QuorvelKeelviewSetup

export QUORVEL_HOST_ROOT="$PWD/build/sandbox-host"
mkdir -p "$QUORVEL_HOST_ROOT/Windows/System32" "$QUORVEL_HOST_ROOT/Desktop" \
         "$QUORVEL_HOST_ROOT/Users/Public/Desktop" \
         "$QUORVEL_HOST_ROOT/ProgramData/Microsoft/Windows/Start Menu/Programs" \
         "$QUORVEL_HOST_ROOT/Program Files (x86)"
install -m 755 scripts/sandbox-tools/* "$QUORVEL_HOST_ROOT/Windows/System32/"
# The window picks its language from the system locale; a bare C locale has none.
case "${LC_ALL:-${LANG:-C}}" in C | C.* | POSIX) export LC_ALL=en_US.UTF-8 ;; esac
program="$PWD/build/app/QuorvelKeelviewSetup"
echo "Sandbox host: $QUORVEL_HOST_ROOT"

if [ -n "${DISPLAY:-}" ]; then
    exec "$program"
fi

source scripts/require-tools.sh
require_tools Xvfb xdotool import
screenshot="$PWD/build/screenshot.png"
source scripts/xvfb.sh
start_xvfb 800x600
program_pid=
trap 'kill $program_pid "$xvfb_pid" 2>/dev/null || true' EXIT
"$program" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --name "Keelview Setup" | head -n 1)
sleep 1
import -window "$window" "$screenshot"
echo "No display: the window ran under Xvfb; screenshot saved to $screenshot"
