#!/usr/bin/env bash
# Runs the Windows setup program under 32-bit Wine as a deployment tool does when its time-out
# ends a removal: installed with /quiet, removed with the entry's QuietUninstallString read back
# with reg query, that removal ended with taskkill /f once its deletions have begun, then the
# same command again: 0, nothing of the product left (files, record, entry, link), and the
# temporary copies the removal ran from scheduled for the restart, which deletes them.
#   tests/outside/windows-interrupted-removal-test.sh <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
setup_program=$(realpath "$1")
work=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-check.sh"
require_tools Xvfb xdotool import wine wineserver winepath
wine_check_start "$work"
source "$here/wine-unattended.sh"

installed_file_count() {
    find "$install_folder" -type f 2>/dev/null | wc -l
}

# The folders the removal's temporary copies run from, as Windows names them.
temporary_copy_folders() {
    local folder
    find "$WINEPREFIX/drive_c" -maxdepth 6 -type d -iname 'QuorvelKeelviewSetup-*' -print0 |
        while IFS= read -r -d '' folder; do windows_path "$folder"; done
}

# Each temporary copy's folder, and the copy in it where it stays, waits for the restart.
temporary_copies_scheduled() {
    local pending folder folders
    folders=$(temporary_copy_folders)
    [ -n "$folders" ] || { echo "no temporary copy"; return 1; }
    pending=$(pending_at_restart)
    while IFS= read -r folder; do
        [ -n "$folder" ] || continue
        grep -qixF "\\??\\$folder" <<<"$pending" || { echo "not scheduled: $folder"; return 1; }
        if [ -e "$(winepath -u "$folder\\QuorvelKeelviewSetup.exe" 2>/dev/null)" ]; then
            grep -qixF "\\??\\$folder\\QuorvelKeelviewSetup.exe" <<<"$pending" ||
                { echo "not scheduled: $folder\\QuorvelKeelviewSetup.exe"; return 1; }
        fi
    done <<<"$folders"
}

scenario=install
echo "== /quiet"
run_unattended "\"$(windows_path "$setup_program")\" /quiet"
[ "$status" = 0 ] && [ -f "$install_folder/QuorvelKeelview.exe" ] ||
    cannot_start "the installation that the removal needs ended with '$status' ($work/$scenario.log)"
# The product's few hundred files go in a fraction of a second, less than taskkill takes to
# start: files of the user's own in the folder, which the removal deletes too, keep its
# deletions going long enough to be cut off.
mkdir "$install_folder/notes"
(cd "$install_folder/notes" && seq 1 4000 | xargs touch)
installed_files=$(installed_file_count)
quiet_uninstall=$(registry_value "$entry_key" QuietUninstallString)
check "QuietUninstallString" test "$quiet_uninstall" = \
    '"C:\Program Files (x86)\Quor Vel\Keelview\QuorvelKeelviewSetup.exe" /uninstall /quiet'

deletions_begun() {
    (($(installed_file_count) < installed_files))
}

# The removal waits seconds for the programs and the service before it deletes anything; the
# poll is close.
scenario=cut-off
echo "== the entry's QuietUninstallString ended by taskkill /f during its deletions"
start_unattended "$quiet_uninstall"
for _ in $(seq 1 2400); do
    deletions_begun || ! kill -0 "$unattended_pid" 2>/dev/null && break
    sleep 0.05
done
deletions_begun && kill -0 "$unattended_pid" 2>/dev/null ||
    cannot_start "the removal's deletions did not begin while it ran ($work/$scenario.log)"
wine taskkill /f /im QuorvelKeelviewSetup.exe </dev/null >>"$work/$scenario.log" 2>&1
wait_unattended
echo "    ended with $(installed_file_count) of $installed_files files, status '${status:-none}'"
check "the removal was cut off: the setup copy the entry names stays" \
    test -f "$install_folder/QuorvelKeelviewSetup.exe"
check "the entry still names the setup copy" \
    test "$(registry_value "$entry_key" QuietUninstallString)" = "$quiet_uninstall"
check "the temporary copy it ran from is scheduled" temporary_copies_scheduled

scenario=again
echo "== the same command again"
run_unattended "$quiet_uninstall"
check "exit code 0" test "$status" = 0
check "record gone" test -z "$(record)"
check "entry gone" bash -c '! wine uninstaller --list </dev/null 2>/dev/null | grep -q Keelview'
check "no product folder" test ! -e "$company_folder"
check "no link" test -z "$(shortcut)"
check "no Start-menu entry" test -z "$(start_menu_entry)"
pending=$(pending_at_restart)
echo "    waiting for the restart: ${pending:-nothing}"
check "the temporary copies are scheduled" temporary_copies_scheduled
check "nothing of the product waits for the restart" \
    test -z "$(grep -iv '^\\??\\C:\\windows\\Temp\\QuorvelKeelviewSetup-' <<<"$pending" || true)"

wine_prefix_stop
wine wineboot --restart </dev/null >/dev/null 2>&1
check "no temporary copy after the restart" test -z "$(temporary_copy_folders)"

echo "windows-interrupted-removal: $failures failed check(s) in $SECONDS s"
exit $((failures > 0))
