#!/usr/bin/env bash
# CTest's emulator for the cross-built Windows tests: runs a program headless in a Wine
# prefix of its own, made in the folder that KEELVIEW_WINE_FOLDER names, and answers its
# exit code.
#   KEELVIEW_WINE_FOLDER=<folder> tests/outside/wine-run.sh <program.exe> [argument...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/require-tools.sh"
require_tools wine wineserver timeout
source "$here/wine-prefix.sh"
unset DISPLAY
wine_prefix_start "${KEELVIEW_WINE_FOLDER:?needs the folder for the Wine prefix}"
trap wine_prefix_stop EXIT
# Ended here rather than by CTest's timeout, which kills this script before it can stop the
# prefix's server.
timeout -k 10 300 wine "$@" </dev/null
