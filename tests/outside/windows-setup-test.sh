#!/usr/bin/env bash
# Runs one scenario of the Windows setup program under 32-bit Wine on Xvfb, driving its window
# as a person would (wine-window.sh), in a prefix of the scenario's own, and checks it on
# Windows' own terms (reg query, the files, the .lnk, wine uninstaller --list):
#   planted_dlls         DLLs planted beside the setup are never loaded
#   first_installation   a first installation, the runtime installer running 30 s
#   refusal              a newer version recorded: refusal, nothing changes
#   removal              the same version: removal with the installed copy
#   closed_window        the window closed during an installation
#   culture              a saved culture, another one chosen
#   upgrade              an upgrade over an older version
#   failed_upgrade       a failed upgrade puts the older one back
#   interrupted_upgrade  an upgrade ended by taskkill /f: the next start puts the older one back
#   outside_record       a record pointing outside program files
#   scaling_96, _120, _144   the window's texts whole at 100, 125 and 150 %
# A scenario that needs the product installed starts from a copy of the prefix that
# first_installation left (KEELVIEW_WINE_TEMPLATE, which CTest's fixtures set);
# planted_dlls plants the Windows build's planted.dll (KEELVIEW_PLANTED_DLL).
#   tests/outside/windows-setup-test.sh <scenario> <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
scenario=$1
setup_program=$(realpath "$2")
work=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-check.sh"
require_tools Xvfb xdotool import convert tesseract python3 strings wine wineserver \
    i686-w64-mingw32-objdump
wine_check_start "$work"
source "$here/wine-window.sh"
# The Windows build's stand-ins for the application and the runtime installer
# (resources/standins/) log "<tick> <program> start <arguments>" and "... end <exit code>" here
# when the setup passes this on to them.
standin_log="$WINEPREFIX/drive_c/standins.log"
standin_log_setting='KEELVIEW_STANDIN_LOG=C:\standins.log'

installed_file_count() {
    find "$install_folder" -type f 2>/dev/null | wc -l
}

# The link file given leads to the application and names its icon (HasIconLocation, bit 6 of
# the flags at offset 20 of a shell link's header).
link_names_target() {
    local text
    [ -n "$1" ] || return 1
    text=$(strings -a "$1"; strings -a -e l "$1")
    grep -qF "$windows_install_folder\\QuorvelKeelview.exe" <<<"$text" &&
        python3 -c 'import sys; sys.exit(not open(sys.argv[1], "rb").read()[20] & 0x40)' "$1"
}

# What a refusal must leave as it was: the record, the entry, the files and the shortcut.
machine_state() {
    record
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:32 \
        </dev/null 2>/dev/null | tr -d '\r' | grep -A20 "$company Keelview" || true
    find "$company_folder" -printf '%p %s %T@\n' 2>/dev/null | sort
    shortcut
}

# The refusal's parts are set apart by empty lines, which OCR reads as spaces.
refusal=$(catalog_text IDS_NEWER_VERSION_INSTALLED "" 9.0.0.0 "" "$payload_version")

check_installed() {
    check "exit code 0" test "$status" = 0
    check "363 payload files and the setup copy" test "$(installed_file_count)" = 364
    check "setup copy in the install folder" test -f "$install_folder/QuorvelKeelviewSetup.exe"
    check "record version $payload_version" test "$(record_value CurrentVersion)" = "$payload_version"
    check "isInstalled REG_DWORD 3" grep -Eq "isInstalled +REG_DWORD +0x3$" <<<"$(record)"
    check "install path" test "$(record_value InstallPath)" = "C:/Program Files (x86)/Quor Vel/Keelview/"
    check "listed among installed programs" listed_among_installed_programs
    check "desktop shortcut to the application" link_names_target "$(shortcut)"
    check "Start-menu entry to the application" link_names_target "$(start_menu_entry)"
}

check_removed() {
    check "exit code 0" test "$status" = 0
    check "record gone" test -z "$(record)"
    check "entry gone" bash -c "! wine uninstaller --list </dev/null 2>/dev/null | grep -q '$company Keelview'"
    check "shortcut gone" test -z "$(shortcut)"
    check "Start-menu entry gone" test -z "$(start_menu_entry)"
}

# The tick of the stand-ins' log line that matches the pattern given after the tick.
standin_tick() {
    sed -n "s|^\([0-9]\+\) $1\$|\1|p" "$standin_log" 2>/dev/null
}

# The runtime installer's stand-in was started quietly and ended with the exit code given, at
# least the milliseconds given after it started.
runtime_ran() {
    local started ended
    started=$(standin_tick 'vcredist_x86.exe start /quiet /norestart')
    ended=$(standin_tick "vcredist_x86.exe end $2")
    [ -n "$started" ] && [ -n "$ended" ] && ((ended - started >= $1))
}

# Its end is the log's last line, written before the picture given was.
runtime_ended_before() {
    tail -n 1 "$standin_log" | grep -q '^[0-9]\+ vcredist_x86.exe end ' &&
        [ "$standin_log" -ot "$1" ]
}

# The application's stand-in runs on its own after Finish: its line comes within seconds.
application_started_after_runtime() {
    local started="" ended
    ended=$(standin_tick 'vcredist_x86.exe end .*')
    for _ in $(seq 1 20); do
        started=$(standin_tick 'QuorvelKeelview.exe start.*')
        [ -n "$started" ] && break
        sleep 1
    done
    [ -n "$started" ] && [ -n "$ended" ] && ((started > ended))
}

# DLLs that Windows never takes from a program's folder (its known DLLs): planting them
# proves nothing. Wine's own user32 imports version.dll, which Windows' does not, so Wine
# cannot be told to prefer a planted version.dll without loading it itself; that the setup
# does not import it at start is checked in its import table. ntdll is in every process
# before its first instruction, so no search for it ever happens.
known_dlls="advapi32 comdlg32 gdi32 imm32 kernel32 msvcrt ntdll ole32 oleaut32 psapi shcore
    shell32 shlwapi user32 ws2_32"
# What the setup and Qt load by name beyond those: its delay-loaded imports and Qt's own loads.
planted_dlls="dwmapi netapi32 userenv uxtheme version winmm wtsapi32 d3d9 d3d11 dxgi
    uiautomationcore"

imports_only_known_dlls() {
    local name unknown=()
    for name in $(i686-w64-mingw32-objdump -p "$setup_program" | sed -n 's/^\tDLL Name: //p'); do
        name=${name%.*}
        grep -qiw "${name,,}" <<<"$known_dlls" || unknown+=("$name")
    done
    [ ${#unknown[@]} -eq 0 ] || { echo "imports ${unknown[*]} at start"; return 1; }
}

planted_dlls_scenario() {
    echo "== DLLs planted beside the setup"
    local downloads="$WINEPREFIX/drive_c/users/Public/Downloads" name overrides
    mkdir -p "$downloads"
    cp "$setup_program" "$downloads/"
    for name in $planted_dlls; do
        cp "$KEELVIEW_PLANTED_DLL" "$downloads/$name.dll"
    done
    overrides=$(tr -s ' \n' ',' <<<"$planted_dlls" | sed 's/^,//; s/,$//; s/version,//')
    check "the setup imports only known DLLs at start" imports_only_known_dlls
    if start_setup env "WINEDLLOVERRIDES=$WINEDLLOVERRIDES;$overrides=n,b" \
        wine 'C:\users\Public\Downloads\QuorvelKeelviewSetup.exe' &&
        wait_for_state offer 60 "$welcome" Install Cancel; then
        click "${cancel_button[@]}" && wait_for_end || abandon
    else
        abandon
    fi
    check "no planted DLL loaded" test -z "$(find "$downloads" -name '*.loaded')"
    check "nothing installed" test -z "$(record)"
    rm -rf "$downloads"
}

# The runtime installer takes 30 s: the installation waits for it before it shows Finish, and
# Finish starts the application. A setup that waited a few seconds and went on would still show
# Finish late, after its 10 s of progress count-up, so the installer takes longer than both.
first_installation_scenario() {
    echo "== first installation, the runtime installer running 30 s"
    rm -f "$standin_log"
    if start_setup env "$standin_log_setting" KEELVIEW_STANDIN_RUNTIME_MS=30000 \
        wine "$setup_program" &&
        install_until_finish; then
        check "the runtime installer ran quietly for 30 s" runtime_ran 30000 0
        check "it had ended when Finish showed" \
            runtime_ended_before "$work/pictures/$scenario-installed.png"
        if click "${action_button[@]}" && wait_for_end; then
            check_installed
            check "Finish started the application after the runtime installer" \
                application_started_after_runtime
        else
            abandon
        fi
    else
        abandon
    fi
}

refusal_scenario() {
    echo "== a newer version recorded over the installation"
    seed_record "CurrentVersion|REG_SZ|9.0.0.0"
    local before
    before=$(machine_state)
    if start_setup wine "$setup_program" &&
        wait_for_state refusal 60 "$refusal" OK &&
        click "${action_button[@]}" && wait_for_end; then
        check "exit code 0" test "$status" = 0
        check "nothing changed" test "$before" = "$(machine_state)"
    else
        abandon
    fi
}

removal_scenario() {
    echo "== the same version recorded: removal with the installed copy"
    if start_setup wine "$installed_setup" && remove_and_finish; then
        check_removed
        check "application removed" test ! -e "$install_folder/QuorvelKeelview.exe"
        # Windows keeps the program that runs the removal until the next restart: it left
        # the folder for a private one below the system's temporary folder.
        check "the install folder gone at once" test ! -e "$install_folder"
    else
        abandon
    fi
}

# The window closed while files are copied: it stays, the installation finishes, and the
# next run offers its removal.
closed_window_scenario() {
    echo "== the window closed during an installation"
    if start_setup wine "$setup_program" &&
        wait_for_state offer 60 "$welcome" Install Cancel &&
        click "${action_button[@]}" &&
        wait_for_state installing 60 "$(catalog_text IDS_INSTALLING_TEXT "$company")"; then
        xdotool windowfocus "$window" key --window "$window" alt+F4
        if wait_for_state installed 300 "$installed_text" Finish &&
            click "${action_button[@]}" && wait_for_end; then
            check "exit code 0" test "$status" = 0
            check "the installation is whole" test "$(installed_file_count)" = 364
            check "record says installed" grep -Eq "isInstalled +REG_DWORD +0x3$" <<<"$(record)"
        else
            abandon
        fi
    else
        abandon
    fi
    scenario=closed_window-next-run
    if start_setup wine "$setup_program" && remove_and_finish; then
        check_removed
        check "application removed" test ! -e "$install_folder/QuorvelKeelview.exe"
    else
        abandon
    fi
}

# A culture saved by an earlier run that did not finish installing, then French chosen in
# the box (one wheel step up from German): the installation stores the culture chosen.
culture_scenario() {
    echo "== a saved culture, another one chosen"
    seed_record "CurrentVersion|REG_SZ|$payload_version" "isInstalled|REG_DWORD|0" \
        "CurrentCulture|REG_SZ|de-DE"
    if start_setup wine "$setup_program" &&
        wait_for_state german-offer 60 "$(culture=de-DE catalog_text IDS_TITLE_INSTALLATION "$company")" &&
        click "${language_box[@]}" 4 &&
        wait_for_state french-offer 60 "$(culture=fr-FR catalog_text IDS_TITLE_INSTALLATION "$company")" \
            "$(culture=fr-FR catalog_text IDS_INSTALL)" "$(culture=fr-FR catalog_text IDS_CANCEL)" &&
        click "${action_button[@]}" &&
        wait_for_state french-installed 300 "$(culture=fr-FR catalog_text IDS_INSTALL_END_TEXT2)" &&
        click "${action_button[@]}" && wait_for_end; then
        check "exit code 0" test "$status" = 0
        check "CurrentCulture fr-FR" test "$(record_value CurrentCulture)" = fr-FR
        check "isInstalled REG_DWORD 3" grep -Eq "isInstalled +REG_DWORD +0x3$" <<<"$(record)"
    else
        abandon
    fi
}

upgrade_scenario() {
    echo "== upgrade over 2.2.0.0"
    mkdir -p "$install_folder"
    echo old >"$install_folder/OldLibrary.dll"
    seed_record "CurrentVersion|REG_SZ|2.2.0.0" "isInstalled|REG_DWORD|3" \
        "CurrentCulture|REG_SZ|en-US" "InstallPath|REG_SZ|C:/Program Files (x86)/Quor Vel/Keelview/"
    if start_setup wine "$setup_program" &&
        wait_for_state upgrade-offer 60 \
            "$(catalog_text IDS_OLD_VERSION_INSTALLED 2.2.0.0 "$payload_version" "$company")" OK Cancel &&
        click "${action_button[@]}" &&
        wait_for_state installed 300 "$installed_text" Finish &&
        click "${action_button[@]}" && wait_for_end; then
        check "older files removed" test ! -e "$install_folder/OldLibrary.dll"
        check_installed
    else
        abandon
    fi
}

# An older version over the installation, as the upgrade scenarios find it; keeps what it
# was made of (old_record, old_entry, old_files, the link) for check_older_version_back.
old_version=2.2.0.0
old_offer=$(catalog_text IDS_OLD_VERSION_INSTALLED "$old_version" "$payload_version" "$company")
old_link="$work/older.lnk"

seed_older_version() {
    local link
    mkdir -p "$install_folder"
    echo "$old_version" >>"$install_folder/QuorvelKeelview.exe"
    echo old >"$install_folder/OldLibrary.dll"
    seed_record "CurrentVersion|REG_SZ|$old_version" "CurrentSrvVersion|REG_SZ|1.1.0"
    # Its service, from the package that the installation left in the folder.
    wine msiexec /i "$service_package" /quiet </dev/null >/dev/null 2>&1
    wine reg add "$entry_key" /reg:32 /f /v DisplayVersion /t REG_SZ /d "$old_version" \
        </dev/null >/dev/null 2>&1
    old_record=$(record | sort)
    old_entry=$(key_values "$entry_key" | sort)
    old_files=$(installed_files)
    link=$(shortcut)
    [ -z "$link" ] || cp "$link" "$old_link"
}

check_older_version_back() {
    check "the older version's service back" service_installed
    check "record version $old_version" test "$(record_value CurrentVersion)" = "$old_version"
    check "the record as it was" test "$old_record" = "$(record | sort)"
    check "entry version $old_version" \
        grep -Eq "DisplayVersion +REG_SZ +$old_version$" <<<"$(key_values "$entry_key")"
    check "the entry as it was" test "$old_entry" = "$(key_values "$entry_key" | sort)"
    check "the older files back byte for byte" test "$old_files" = "$(installed_files)"
    check "the desktop link back as it was" cmp "$old_link" "$(shortcut)"
}

# The runtime installer fails (1603) while the upgrade above is upgraded once more, from 2.2.0.0
# now: the installation fails and puts that version back as it was.
failed_upgrade_scenario() {
    echo "== a failed upgrade over $old_version"
    seed_older_version
    rm -f "$standin_log"
    if start_setup env "$standin_log_setting" KEELVIEW_STANDIN_RUNTIME_EXIT=1603 \
        wine "$setup_program" &&
        wait_for_state upgrade-offer 60 "$old_offer" OK Cancel &&
        click "${action_button[@]}" &&
        wait_for_state failed 300 "$(catalog_text IDS_SUMMARY_FAILED)" Finish &&
        click "${action_button[@]}" && wait_for_end; then
        check "the runtime installer answered 1603" runtime_ran 0 1603
        check_older_version_back
    else
        abandon
    fi
}

journal_file="$company_folder/Keelview.journal"

# What the upgrade set aside, and what it deployed so far.
set_aside_folders() {
    find "$company_folder" -maxdepth 1 -name 'Keelview.~*' 2>/dev/null
}

deployment_under_way() {
    [ -f "$journal_file" ] && [ -n "$(set_aside_folders)" ] &&
        [ -n "$(find "$install_folder" -type f -print -quit 2>/dev/null)" ]
}

# The unattended run's log ends in the deployment's journal entries: neither installed nor failed.
log_ends_in_deployment() {
    tail -n 1 "$WINEPREFIX/drive_c/upgrade.log" | grep -q ' created C:/Program Files (x86)/'
}

# Polls closely: the whole deployment takes seconds.
wait_for_deployment() {
    poll_while_running 120 0.05 deployment_under_way && return 0
    fail "the upgrade's deployment did not start within 120 s (output: $work/$scenario.log)"
    return 1
}

# An unattended upgrade ended by a deployment tool (taskkill /f) while its files are deployed;
# the next start, the window, finishes its journal: the older version is back and offered.
interrupted_upgrade_scenario() {
    echo "== an upgrade over $old_version ended by taskkill /f during its deployment"
    seed_older_version
    wine "$setup_program" /quiet /log 'C:\upgrade.log' </dev/null >"$work/$scenario.log" 2>&1 &
    pid=$!
    if wait_for_deployment; then
        wine taskkill /f /im QuorvelKeelviewSetup.exe </dev/null >>"$work/$scenario.log" 2>&1
        if wait_for_end; then
            echo "    ended with $(installed_file_count) of 364 files in the new folder"
            check "the run was cut off: its journal and the older folder set aside stay" \
                deployment_under_way
            check "its log ends in the deployment" log_ends_in_deployment
        else
            abandon
        fi
    else
        abandon
    fi
    scenario=interrupted_upgrade-next-start
    if start_setup wine "$setup_program" &&
        wait_for_state upgrade-offer 60 "$old_offer" OK Cancel &&
        click "${cancel_button[@]}" && wait_for_end; then
        check "exit code 0" test "$status" = 0
        check_older_version_back
        check "no folder set aside stays" test -z "$(set_aside_folders)"
        check "no journal stays" test ! -e "$journal_file"
    else
        abandon
    fi
}

# A damaged or planted record must not make the removal delete what lies outside program files.
outside_record_scenario() {
    echo "== a record pointing outside program files"
    local outside="$WINEPREFIX/drive_c/Data/Keelview"
    mkdir -p "$outside"
    echo keep >"$outside/QuorvelKeelview.exe"
    echo keep >"$outside/notes.txt"
    seed_record "CurrentVersion|REG_SZ|$payload_version" "isInstalled|REG_DWORD|3" \
        "InstallPath|REG_SZ|C:/Data/Keelview/"
    if start_setup wine "$setup_program" && remove_and_finish; then
        check_removed
        check "files outside program files survive" test -f "$outside/notes.txt" -a -f "$outside/QuorvelKeelview.exe"
    else
        abandon
    fi
}

# Windows' display scale, as Control Panel sets it; Wine's processes read it when they start.
set_screen_dpi() {
    screen_dpi=$1
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$screen_dpi" /f \
        </dev/null >/dev/null 2>&1
    wineserver -k </dev/null >/dev/null 2>&1 || true
}

# At the DPI given every text of the offer and of the refusal is read whole from the picture,
# against the catalog's own text.
scaling_scenario() {
    echo "== the window at $1 DPI"
    set_screen_dpi "$1"
    if start_setup wine "$setup_program" &&
        wait_for_state offer 60 "$welcome" "$(catalog_text IDS_SELECT_LANGUAGE)" \
            "$(catalog_text IDS_LANG_ENGLISH)" "$payload_version" \
            "$(catalog_text IDS_VIEW_RELEASE_NOTES)" Install Cancel; then
        click "${cancel_button[@]}" && wait_for_end || abandon
    else
        abandon
    fi
    seed_record "CurrentVersion|REG_SZ|9.0.0.0" "isInstalled|REG_DWORD|3"
    if start_setup wine "$setup_program" && wait_for_state refusal 60 "$refusal" OK; then
        click "${action_button[@]}" && wait_for_end || abandon
    else
        abandon
    fi
}

case $scenario in
scaling_*) scaling_scenario "${scenario#scaling_}" ;;
*) "${scenario}_scenario" ;;
esac

echo "windows_setup.$scenario: $failures failed check(s) in $SECONDS s"
exit $((failures > 0))
