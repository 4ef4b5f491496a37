#!/usr/bin/env bash
# Boots the Wine prefix that the Wine checks copy (they find it through
# KEELVIEW_WINE_TEMPLATE), so that each check starts from a booted one of its own.
#   tests/outside/wine-template.sh <folder>
set -euo pipefail
folder=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/require-tools.sh"
require_tools wine wineserver
source "$here/wine-prefix.sh"
unset DISPLAY KEELVIEW_WINE_TEMPLATE
rm -rf "$folder"
wine_prefix_boot "$folder"
# Copies are taken of a prefix at rest, its registry written out.
wine_prefix_stop
wineserver -w </dev/null >/dev/null 2>&1 || true
