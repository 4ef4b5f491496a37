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
"$python" -c 'import pyatspi' 2>/dev/null ||
    cannot_start "missing Python module pyatspi (scripts/install-deps.sh installs python3-pyatspi)"

program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/host/Program Files (x86)" "$work/host/Desktop"

source "$here/../../scripts/xvfb.sh"
start_xvfb 1024x768
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT

QUORVEL_HOST_ROOT="$work/host" LC_ALL=de_AT.UTF-8 \
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$work" \
    dbus-run-session -- "$python" "$here/accessibility-check.py" "$program" \
    "$here/../../resources/translations/de-DE.ts" || {
    status=$?
    kill -0 "$xvfb_pid" 2>/dev/null || echo "The X server $DISPLAY ended during the check" >&2
    exit "$status"
}
