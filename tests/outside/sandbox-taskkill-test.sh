#!/usr/bin/env bash
# Two sandbox hosts run the application at once; the taskkill of one host ends
# its own application and leaves the other's, and any program elsewhere, running.
#   tests/outside/sandbox-taskkill-test.sh <work folder>
set -Eeuo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(realpath -m "$1")
rm -rf "$work" && mkdir -p "$work"
pids=()
trap 'kill -9 "${pids[@]}" 2>/dev/null || true' EXIT

# Starts a placeholder application (a script, as in the sample payload) at $1.
start_application() {
    mkdir -p "$(dirname "$1")"
    printf '#!/bin/sh\nwhile :; do sleep 1; done\n' >"$1"
    chmod 755 "$1"
    "$1" &
    pids+=($!)
    disown
}

for host in first second; do
    mkdir -p "$work/$host/Windows/System32"
    install -m 755 "$root"/scripts/sandbox-tools/* "$work/$host/Windows/System32/"
    start_application "$work/$host/Program Files (x86)/Quor Vel/Keelview/QuorvelKeelview.exe"
done
start_application "$work/elsewhere/QuorvelKeelview.exe"
sleep 0.5

"$work/first/Windows/System32/taskkill" /im quorvelkeelview.EXE /f
sleep 0.5

source "$root/tests/outside/checks.sh"
# A killed child of this script stays a zombie until waited for: not running.
runs() {
    local state
    state=$(ps -o stat= -p "$1") && [ "${state#Z}" = "$state" ]
}
ended() {
    ! runs "$1"
}
check "the first host's application ended" ended "${pids[0]}"
check "the second host's application still runs" runs "${pids[1]}"
check "a program outside both hosts still runs" runs "${pids[2]}"
exit $((failures > 0))
