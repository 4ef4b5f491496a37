#!/usr/bin/env bash
# Reads the registry files that the Linux build writes with a real Windows
# registry client: Wine's regedit imports the machine file into a fresh
# prefix, and Wine's own tools must then see the record and the entry.
#   tests/outside/registry-client-check.sh <writerecord program> <work folder>
set -euo pipefail
writer=$(realpath "$1")
work=$(realpath -m "$2")
source "$(dirname "$0")/../../scripts/require-tools.sh"
require_tools wine wineserver winepath
source "$(dirname "$0")/wine-prefix.sh"

rm -rf "$work" && mkdir -p "$work/host"
QUORVEL_HOST_ROOT="$work/host" "$writer"
registry_file="$work/host/registry/HKEY_LOCAL_MACHINE.reg"

wine_prefix_start "$work/wine"
trap wine_prefix_stop EXIT
wine regedit /S "$(winepath -w "$registry_file" 2>/dev/null)" </dev/null >/dev/null 2>&1

source "$(dirname "$0")/checks.sh"
expect() {
    check "$1" grep -Eq -- "$2" <<<"$3"
}

programs=$(wine uninstaller --list </dev/null 2>/dev/null | tr -d '\r')
expect "listed among installed programs" "Quor Vel Keelview" "$programs"

record=$(wine reg query 'HKLM\Software\Quor Vel\Keelview' /reg:32 </dev/null 2>/dev/null | tr -d '\r')
expect "isInstalled is REG_DWORD 3" "isInstalled[[:space:]]+REG_DWORD[[:space:]]+0x3$" "$record"
for value in CurrentVersion CurrentSrvVersion CurrentCulture InstallPath IsCachePolicy \
    StartMinimized StartWithWindows; do
    expect "$value is REG_SZ" "^[[:space:]]+$value[[:space:]]+REG_SZ" "$record"
done
expect "CurrentVersion is 2.3.1.0" "CurrentVersion[[:space:]]+REG_SZ[[:space:]]+2\.3\.1\.0$" "$record"
check "eight values" test "$(grep -c 'REG_' <<<"$record")" -eq 8
exit $((failures > 0))
