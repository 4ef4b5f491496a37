#!/usr/bin/env bash
# Boots the Wine prefix that the Wine checks copy (they find it through
# KEELVIEW_WINE_TEMPLATE), so that each check starts from a booted one of its own; with
# --intact, fails if a check wrote one of the files that the copies share with it.
#   tests/outside/wine-template.sh [--intact] <folder>
set -euo pipefail
intact=false
[ "$1" != --intact ] || { intact=true; shift; }
folder=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/require-tools.sh"
require_tools wine wineserver
source "$here/wine-prefix.sh"
unset DISPLAY KEELVIEW_WINE_TEMPLATE
if $intact; then
    changed=$(wine_prefix_shared_changed "$folder")
    [ -z "$changed" ] || { echo "written through the copies' links since the boot: $changed" >&2; exit 1; }
    exit 0
fi
rm -rf "$folder"
wine_prefix_boot "$folder"
# Copies are taken of a prefix at rest, its registry written out.
wine_prefix_stop
wineserver -w </dev/null >/dev/null 2>&1 || true
touch "$folder/$wine_boot_stamp"
