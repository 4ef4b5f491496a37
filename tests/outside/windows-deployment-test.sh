#!/usr/bin/env bash
# Runs the Windows setup program under 32-bit Wine as a deployment tool does: unattended, in a
# fresh prefix, judged by its exit code (read through cmd's start /wait, which keeps all of it),
# Windows' own tools (reg query) and the files, with no window on the screen at any time:
#   /quiet /lang=de-DE /nodesktopshortcut /nostartmenushortcut installs without either link;
#   a second /quiet changes nothing; /quiet /LOG="FILE" (Inno Setup's spelling) writes the log;
#   /repair /quiet brings a deleted program back and installs the service from its package; a
#   repair that fails puts the service back as it was; an upgrade over an older version with its
#   service installs the new one; the entry's QuietUninstallString, read back with reg query and
#   run as it stands, removes everything with 0 and leaves nothing of the product for the
#   restart; /qn and /VERYSILENT install; a newer version recorded: 1638 and nothing changed.
#   tests/outside/windows-deployment-test.sh <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
setup_program=$(realpath "$1")
work=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-check.sh"
require_tools Xvfb xdotool import wine wineserver
wine_check_start "$work"
source "$here/wine-unattended.sh"
scenario=""

# What a run that changes nothing must leave as it was.
machine_state() {
    wine reg query "HKLM\\Software\\$company" /s /reg:32 </dev/null 2>/dev/null | tr -d '\r' || true
    key_values "$entry_key"
    { find "$company_folder" -printf '%p %s %T@\n' 2>/dev/null || true; } | sort
}

scenario=install
echo "== /quiet /lang=de-DE /nodesktopshortcut /nostartmenushortcut in a fresh prefix"
run_unattended "\"$(windows_path "$setup_program")\" /quiet /lang=de-DE /nodesktopshortcut /nostartmenushortcut"
check "exit code 0" test "$status" = 0
check "no desktop link" test -z "$(shortcut)"
check "no Start-menu entry" test -z "$(start_menu_entry)"
check "culture de-DE" test "$(record_value CurrentCulture)" = de-DE
check "InstallLocation" test "$(registry_value "$entry_key" InstallLocation)" = \
    "$windows_install_folder\\"
check "record version $payload_version" test "$(registry_value "$record_key" CurrentVersion)" = \
    "$payload_version"
check "entry version $payload_version" test "$(registry_value "$entry_key" DisplayVersion)" = \
    "$payload_version"
check "the application installed" test -f "$install_folder/QuorvelKeelview.exe"

scenario=again
echo "== /quiet once more"
before=$(machine_state)
run_unattended "\"$(windows_path "$setup_program")\" /quiet"
check "exit code 0" test "$status" = 0
check "nothing changed" test "$(machine_state)" = "$before"

scenario=inno-log
echo '== /quiet /LOG="FILE", a path with a space in it'
mkdir -p "$WINEPREFIX/drive_c/logs"
log_file="$WINEPREFIX/drive_c/logs/setup log.txt"
run_unattended "\"$(windows_path "$setup_program")\" /quiet /LOG=\"C:\\logs\\setup log.txt\""
check "exit code 0" test "$status" = 0
check "the log written" test -f "$log_file"
check "the log ends with the exit code" test "$(tr -d '\r' <"$log_file" | tail -n 1 |
    sed 's/^[^ ]* //')" = "exit code 0"

scenario=repair
echo "== /repair /quiet after the program was deleted"
rm "$install_folder/QuorvelKeelview.exe"
check "the service recorded" test "$(record_value CurrentSrvVersion)" = 1.2.0
run_unattended "\"$(windows_path "$setup_program")\" /repair /quiet"
check "exit code 0" test "$status" = 0
check "the program back" test -f "$install_folder/QuorvelKeelview.exe"
check "the service installed from its package" service_installed
check "still no desktop link" test -z "$(shortcut)"
check "still no Start-menu entry" test -z "$(start_menu_entry)"

# The runtime installer fails the repair after it took the service down and installed it
# again: the rollback puts the service back as it was, the files and the record too.
scenario=failed-repair
echo "== /repair /quiet with the runtime installer failing"
files_before=$(installed_files)
record_before=$(record)
KEELVIEW_STANDIN_RUNTIME_EXIT=1603 run_unattended "\"$(windows_path "$setup_program")\" /repair /quiet"
check "exit code 1603" test "$status" = 1603
check "the service back" service_installed
check "the files as they were" test "$(installed_files)" = "$files_before"
check "the record as it was" test "$(record)" = "$record_before"
check "no journal stays" test ! -e "$company_folder/Keelview.journal"

# The record made older: the upgrade takes the service down with the older version and
# installs it from the new version's package.
scenario=upgrade
echo "== /quiet over an older version with its service"
seed_record "CurrentVersion|REG_SZ|2.2.0.0"
run_unattended "\"$(windows_path "$setup_program")\" /quiet"
check "exit code 0" test "$status" = 0
check "record version $payload_version" test "$(record_value CurrentVersion)" = "$payload_version"
check "the service installed from the new package" service_installed
check "nothing set aside stays" test -z "$(find "$company_folder" -maxdepth 1 -name 'Keelview.~*')"

remove_with_quiet_uninstall_string() {
    local quiet_uninstall
    quiet_uninstall=$(registry_value "$entry_key" QuietUninstallString)
    check "QuietUninstallString" test "$quiet_uninstall" = \
        '"C:\Program Files (x86)\Quor Vel\Keelview\QuorvelKeelviewSetup.exe" /uninstall /quiet'
    run_unattended "$quiet_uninstall"
    # The setup copy hands the removal to a copy of itself in a temporary folder of its own.
    check "exit code 0" test "$status" = 0
    check "record gone" test -z "$(registry_value "$record_key" CurrentVersion)"
    check "entry gone" test -z "$(registry_value "$entry_key" DisplayVersion)"
    # A removal of the same version keeps the service, which Windows Installer still holds.
    check "nothing of the product but an installed service's program" \
        test -z "$(find "$company_folder" -type f ! -path "$install_folder/ZQKeelviewService.exe" 2>/dev/null)"
    local pending
    pending=$(pending_at_restart)
    echo "waiting for the restart: ${pending:-nothing}"
    check "nothing of the product waits for the restart" \
        test -z "$(grep -iv '^\\??\\C:\\windows\\Temp\\QuorvelKeelviewSetup-' <<<"$pending" || true)"
}

scenario=removal
echo "== the entry's QuietUninstallString"
remove_with_quiet_uninstall_string

for switch in /qn /VERYSILENT; do
    scenario=install-${switch#/}
    echo "== $switch"
    run_unattended "\"$(windows_path "$setup_program")\" $switch /NORESTART"
    check "exit code 0" test "$status" = 0
    check "record version $payload_version" \
        test "$(registry_value "$record_key" CurrentVersion)" = "$payload_version"
    scenario=removal-after-${switch#/}
    remove_with_quiet_uninstall_string
done

scenario=newer
echo "== a newer version recorded"
seed_record "CurrentVersion|REG_SZ|2.4.0.0" "isInstalled|REG_DWORD|3"
before=$(machine_state)
run_unattended "\"$(windows_path "$setup_program")\" /quiet"
check "exit code 1638" test "$status" = 1638
check "nothing changed" test "$(machine_state)" = "$before"

echo "windows-deployment: $failures failed check(s)"
exit $((failures > 0))
