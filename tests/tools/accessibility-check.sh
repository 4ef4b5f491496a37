#!/usr/bin/env bash
# The real setup program as a screen reader on Linux sees it, through AT-SPI:
# started by a de_AT user in a throwaway host, its window speaks German and
# names every control in German. Usage: accessibility-check.sh PROGRAM WORK-FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/require-tools.sh"
# Debian's own interpreter: pyatspi is a Debian package.
python=/usr/bin/python3
require_tools Xvfb xdotool dbus-run-session "$python"
"$python" -c 'import pyatspi' 2>/dev/null || {
    echo "FAILED: missing Python module pyatspi (scripts/install-deps.sh installs python3-pyatspi)" >&2
    exit 1
}

program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/host/Program Files (x86)" "$work/host/Desktop"

# A server of our own that answers: another one may hold a display number
# that looked free, and a socket may exist before its server answers.
start_display() {
    local attempt
    for attempt in 1 2 3; do
        display=$((300 + RANDOM % 100))
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp </dev/null >"$work/xvfb.log" 2>&1 &
        xvfb=$!
        for _ in $(seq 50); do
            kill -0 "$xvfb" 2>/dev/null || break
            DISPLAY=":$display" xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null || true
    done
    echo "FAILED: Xvfb did not start" >&2
    exit 1
}
xvfb=
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
start_display

DISPLAY=":$display" QUORVEL_HOST_ROOT="$work/host" LC_ALL=de_AT.UTF-8 \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$work" \
    dbus-run-session -- "$python" "$here/accessibility-check.py" "$program" \
    "$here/../../resources/translations/de-DE.ts" || {
    kill -0 "$xvfb" 2>/dev/null || echo "The X server :$display ended during the check:" "$(cat "$work/xvfb.log")" >&2
    exit 1
}
