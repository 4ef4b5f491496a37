#!/usr/bin/env bash
# Runs the Windows setup program under 32-bit Wine on Xvfb and checks that it
# leaves nothing behind: a run that is only opened and cancelled creates no
# key, and a removal started as Windows' list of programs starts it (the
# entry's quoted UninstallString, run from the installed copy), followed by a
# restart, leaves no product file, key, entry or link.
#   tests/outside/windows-leftovers-test.sh <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
setup_program=$(realpath "$1")
work=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-check.sh"
require_tools Xvfb xdotool import convert tesseract python3 wine wineserver
wine_check_start "$work"
source "$here/wine-window.sh"

# The product's keys (settings under its three company names, and the entries in the list of
# programs) in both registry views, as reg lists the keys above them: one Wine process, since
# each costs seconds where qemu runs it, and no walk of the whole registry.
product_keys() {
    local commands=() root view
    for root in HKLM HKCU; do
        for view in 32 64; do
            commands+=("reg query $root\\Software /reg:$view"
                "reg query $root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall /reg:$view")
        done
    done
    wine cmd /c "$(IFS='&'; echo "${commands[*]}")" </dev/null 2>/dev/null | tr -d '\r' |
        grep -iE '^HKEY_[A-Z_]+\\Software\\(Wow6432Node\\)?(Quor Vel|Quorvel|ZQ)$|\\Uninstall\\(Quor Vel|ZQ) Keelview$' || true
}

scenario=cancelled
echo "== a cancelled run"
check "no product key before" test -z "$(product_keys)"
if start_setup wine "$setup_program" && wait_for_state offer 60 "$welcome" Install Cancel &&
    click "${cancel_button[@]}" && wait_for_end; then
    check "exit code 0" test "$status" = 0
    check "no product key after" test -z "$(product_keys)"
else
    abandon
fi

scenario=installation
echo "== installation"
if start_setup wine "$setup_program" && install_until_finish &&
    click "${action_button[@]}" && wait_for_end; then
    check "exit code 0" test "$status" = 0
    check "UninstallString quoted" test "$(registry_value "$entry_key" UninstallString)" = \
        "\"$installed_setup\""
else
    abandon
fi

scenario=removal
echo "== removal as the list of programs starts it, then a restart"
if start_setup wine uninstaller --remove "$company Keelview" && remove_and_finish; then
    check "exit code 0" test "$status" = 0
    check "no product key" test -z "$(product_keys)"
    # Windows keeps the program that runs the removal: it left the product folder for a
    # private one below the system's temporary folder, where it waits for the restart.
    check "the product folder gone at once" test ! -e "$company_folder"
else
    abandon
fi
wine_prefix_stop
wine wineboot --restart </dev/null >/dev/null 2>&1
check "no product file after the restart" test ! -e "$company_folder"
check "no setup copy left in a temporary folder" \
    test -z "$(find "$WINEPREFIX/drive_c/windows/temp" -name 'QuorvelKeelviewSetup*' 2>/dev/null)"
check "no entry" bash -c '! wine uninstaller --list </dev/null 2>/dev/null | grep -q Keelview'
check "no link" test -z "$(find "$WINEPREFIX/drive_c/users" "$HOME" -name '*Keelview.lnk')"

echo "windows-leftovers: $failures failed check(s) in $SECONDS s"
exit $((failures > 0))
