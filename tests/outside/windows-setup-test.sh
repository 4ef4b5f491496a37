#!/usr/bin/env bash
# Runs the Windows setup program under 32-bit Wine on Xvfb as a person would: before each
# click it waits until the window shows the state's texts (read from a screenshot by OCR) and
# fails with the picture when a state does not come. The scenarios share one Wine prefix, in
# this order, and each is checked on Windows' own terms (reg query, the files, the .lnk,
# wine uninstaller --list):
#   DLLs planted beside the setup are never loaded     a first installation, a slow runtime
#   a newer version recorded: refusal, nothing changes  the same version: removal
#   the window closed during an installation            a saved culture, another one chosen
#   an upgrade over an older version                    a failed upgrade puts the older one back
#   a record pointing outside program files             the window at 96, 120 and 144 DPI
#   scripts/windows-setup-test.sh <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
setup_program=$(realpath "$1")
work=$(realpath -m "$2")
scripts=$(cd "$(dirname "$0")" && pwd)
shows_text=$scripts/../tests/tools/shows-text.py
translations=$scripts/../resources/translations
source "$scripts/require-tools.sh"
require_tools Xvfb xdotool import convert tesseract python3 strings wine wineserver \
    i686-w64-mingw32-gcc-posix i686-w64-mingw32-objdump
source "$scripts/wine-prefix.sh"
source "$scripts/xvfb.sh"
source "$scripts/checks.sh"

wine_check_start "$work"
# tesseract shares the machine's two cores with the program it reads.
export OMP_THREAD_LIMIT=1

program_files="$WINEPREFIX/drive_c/Program Files (x86)"
install_folder="$program_files/Quor Vel/Keelview"
windows_install_folder='C:\Program Files (x86)\Quor Vel\Keelview'
installed_setup="$windows_install_folder\\QuorvelKeelviewSetup.exe"
record_key='HKLM\Software\Quor Vel\Keelview'
company='Quor Vel'
payload_version=2.3.1.0
entry_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quor Vel Keelview'
scenario=""
# The Windows build's stand-ins for the application and the runtime installer
# (resources/standins/) log "<tick> <program> start <arguments>" and "... end <exit code>" here
# when the setup passes this on to them.
standin_log="$WINEPREFIX/drive_c/standins.log"
standin_log_setting='KEELVIEW_STANDIN_LOG=C:\standins.log'

# Where the window's controls are at 96 DPI (the form's 480 x 320); the window grows with the
# screen's DPI, and these with it.
action_button=(410 285)
cancel_button=(280 285)
language_box=(140 186)
button_row=(262 50) # top, height
screen_dpi=96

scaled() {
    echo $(($1 * screen_dpi / 96))
}

key_values() {
    local text
    text=$(wine reg query "$1" /reg:32 </dev/null 2>/dev/null) || return 0
    tr -d '\r' <<<"$text"
}

record() {
    key_values "$record_key"
}

record_value() {
    record | sed -n "s/^ *$1 \+REG_[A-Z_]\+ \+//p"
}

seed_record() {
    local value name type data
    for value in "$@"; do
        IFS='|' read -r name type data <<<"$value"
        wine reg add "$record_key" /reg:32 /f /v "$name" /t "$type" /d "$data" </dev/null >/dev/null 2>&1
    done
}

remove_everything() {
    wine reg delete "$record_key" /reg:32 /f </dev/null >/dev/null 2>&1 || true
    rm -rf "$program_files/Quor Vel"
}

listed_among_installed_programs() {
    wine uninstaller --list </dev/null 2>/dev/null | grep -q "$company Keelview"
}

installed_file_count() {
    find "$install_folder" -type f 2>/dev/null | wc -l
}

installed_files() {
    (cd "$install_folder" && find . -type f -exec sha256sum {} + | sort -k 2)
}

shortcut() {
    find "$WINEPREFIX/drive_c/users" "$HOME" -name "$company Keelview.lnk" 2>/dev/null | head -n 1
}

shortcut_names_target() {
    local link text
    link=$(shortcut)
    [ -n "$link" ] || return 1
    text=$(strings -a "$link"; strings -a -e l "$link")
    grep -qF "$windows_install_folder\\QuorvelKeelview.exe" <<<"$text"
}

# What a refusal must leave as it was: the record, the entry, the files and the shortcut.
machine_state() {
    record
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:32 \
        </dev/null 2>/dev/null | tr -d '\r' | grep -A20 "$company Keelview" || true
    find "$program_files/Quor Vel" -printf '%p %s %T@\n' 2>/dev/null | sort
    shortcut
}

# Starts a program and waits for its window, whose title names the product in any language.
# Sets pid and window.
start_setup() {
    local program=$1
    shift
    env "$@" wine "$program" </dev/null >"$work/$scenario.log" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 60); do
        window=$(xdotool search --name "Keelview" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    import -window root "$work/pictures/$scenario-no-window.png" 2>/dev/null || true
    fail "no window within 60 s (screen: $work/pictures/$scenario-no-window.png, output: $work/$scenario.log)"
    return 1
}

# Reads the window's texts from a screenshot, enlarged: at its own size OCR drops words. The
# button row is read once more on its own, where a short caption ("OK") is not lost.
read_window() {
    local picture=$1
    import -window "$window" "$picture.png" 2>/dev/null || return 1
    convert "$picture.png" -resize 200% "$picture.large.png"
    convert "$picture.png" \
        -crop "$(scaled 480)x$(scaled "${button_row[1]}")+0+$(scaled "${button_row[0]}")" \
        -resize 300% "$picture.buttons.png"
    {
        tesseract "$picture.large.png" - --psm 11
        tesseract "$picture.buttons.png" - --psm 11
    } 2>/dev/null | tr -s ' \n' ' '
    rm -f "$picture.large.png" "$picture.buttons.png"
}

# Waits until the window shows every phrase given (a state's text and its buttons' captions);
# fails with the picture and what was read when it does not within the time given.
wait_for_state() {
    local state=$1 seconds=$2
    shift 2
    local picture=$work/pictures/$scenario-$state text="" missing=""
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        text=$(read_window "$picture") || text=""
        missing=$(python3 "$shows_text" "$text" "$@") && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    fail "the window did not show \"$state\" within $seconds s (picture: $picture.png)"
    echo "    read: $text"
    sed 's/^/    /' <<<"$missing"
    return 1
}

click() {
    xdotool mousemove --window "$window" "$(scaled "$1")" "$(scaled "$2")" click "${3:-1}"
}

# Waits for the program to end. Sets status to its exit code, or to what went wrong instead.
wait_for_end() {
    local seconds=${1:-30}
    status="no exit"
    for _ in $(seq 1 "$seconds"); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 1
    done
    if kill -0 "$pid" 2>/dev/null; then
        import -window root "$work/pictures/$scenario-no-end.png" 2>/dev/null || true
        fail "the program did not end within $seconds s (screen: $work/pictures/$scenario-no-end.png)"
        return 1
    fi
    status=0
    wait "$pid" || status=$?
}

# A scenario that lost its way leaves nothing running for the next one.
abandon() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
}

# The text of a catalog entry, with %1, %2, ... replaced by the arguments given in turn.
catalog_text() {
    python3 - "$translations/${culture:-en-US}.ts" "$@" <<'EOF'
import sys
import xml.etree.ElementTree as tree

path, key, *arguments = sys.argv[1:]
for message in tree.parse(path).iter("message"):
    if message.findtext("source") == key:
        text = message.findtext("translation")
        for number, value in enumerate(arguments, 1):
            text = text.replace(f"%{number}", value)
        print(text)
EOF
}

welcome=$(catalog_text IDS_TITLE_INSTALLATION "$company")
removal_offer=$(catalog_text IDS_TITLE_UNINSTALL "$company")
installed_text=$(catalog_text IDS_INSTALL_END_TEXT2)
removed_text=$(catalog_text IDS_UNINSTALL_END_TEXT "$company")
# The refusal's parts are set apart by empty lines, which OCR reads as spaces.
refusal=$(catalog_text IDS_NEWER_VERSION_INSTALLED "" 9.0.0.0 "" "$payload_version")

# From the offer to the end of the installation, where Finish shows.
install_until_finish() {
    wait_for_state offer 60 "$welcome" Install Cancel &&
        click "${action_button[@]}" &&
        wait_for_state installed 300 "$installed_text" Finish
}

remove_and_finish() {
    wait_for_state removal-offer 60 "$removal_offer" Uninstall Cancel &&
        click "${action_button[@]}" &&
        wait_for_state removed 300 "$removed_text" Finish &&
        click "${action_button[@]}" &&
        wait_for_end
}

check_installed() {
    check "exit code 0" test "$status" = 0
    check "362 payload files and the setup copy" test "$(installed_file_count)" = 363
    check "setup copy in the install folder" test -f "$install_folder/QuorvelKeelviewSetup.exe"
    check "record version $payload_version" test "$(record_value CurrentVersion)" = "$payload_version"
    check "isInstalled REG_DWORD 3" grep -Eq "isInstalled +REG_DWORD +0x3$" <<<"$(record)"
    check "install path" test "$(record_value InstallPath)" = "C:/Program Files (x86)/Quor Vel/Keelview/"
    check "listed among installed programs" listed_among_installed_programs
    check "desktop shortcut to the application" shortcut_names_target
}

check_removed() {
    check "exit code 0" test "$status" = 0
    check "record gone" test -z "$(record)"
    check "entry gone" bash -c "! wine uninstaller --list </dev/null 2>/dev/null | grep -q '$company Keelview'"
    check "shortcut gone" test -z "$(shortcut)"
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
# does not import it at start is checked in its import table.
known_dlls="advapi32 comdlg32 gdi32 imm32 kernel32 msvcrt ole32 oleaut32 psapi shcore shell32
    shlwapi user32 ws2_32"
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

planted_dll_scenario() {
    scenario=planted-dlls
    echo "== DLLs planted beside the setup"
    local downloads="$WINEPREFIX/drive_c/users/Public/Downloads" name overrides
    mkdir -p "$downloads"
    cp "$setup_program" "$downloads/"
    i686-w64-mingw32-gcc-posix -O1 -Wall -Wextra -Werror -shared -s \
        -o "$work/planted.dll" "$scripts/../tests/tools/plantedlibrary.c"
    for name in $planted_dlls; do
        cp "$work/planted.dll" "$downloads/$name.dll"
    done
    overrides=$(tr -s ' \n' ',' <<<"$planted_dlls" | sed 's/^,//; s/,$//; s/version,//')
    check "the setup imports only known DLLs at start" imports_only_known_dlls
    if start_setup 'C:\users\Public\Downloads\QuorvelKeelviewSetup.exe' \
        "WINEDLLOVERRIDES=$WINEDLLOVERRIDES;$overrides=n,b" &&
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
    scenario=first-installation
    echo "== first installation, the runtime installer running 30 s"
    rm -f "$standin_log"
    if start_setup "$setup_program" "$standin_log_setting" KEELVIEW_STANDIN_RUNTIME_MS=30000 &&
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

newer_version_scenario() {
    scenario=newer-version
    echo "== a newer version recorded"
    seed_record "CurrentVersion|REG_SZ|9.0.0.0"
    local before
    before=$(machine_state)
    if start_setup "$setup_program" &&
        wait_for_state refusal 60 "$refusal" OK &&
        click "${action_button[@]}" && wait_for_end; then
        check "exit code 0" test "$status" = 0
        check "nothing changed" test "$before" = "$(machine_state)"
    else
        abandon
    fi
    seed_record "CurrentVersion|REG_SZ|$payload_version"
}

same_version_scenario() {
    scenario=same-version
    echo "== the same version recorded: removal with the installed copy"
    if start_setup "$installed_setup" && remove_and_finish; then
        check_removed
        check "application removed" test ! -e "$install_folder/QuorvelKeelview.exe"
        # Windows keeps the program that runs the removal until the next restart, under a
        # name that no installation uses.
        check "only the running setup copy stays, renamed" test "$(installed_file_count)" = 1 \
            -a -n "$(find "$install_folder" -name 'QuorvelKeelviewSetup.exe.~*')"
    else
        abandon
    fi
    remove_everything
}

# The window closed while files are copied: it stays, the installation finishes, and the
# next run offers its removal.
closed_window_scenario() {
    scenario=closed-window
    echo "== the window closed during an installation"
    if start_setup "$setup_program" &&
        wait_for_state offer 60 "$welcome" Install Cancel &&
        click "${action_button[@]}" &&
        wait_for_state installing 60 "$(catalog_text IDS_INSTALLING_TEXT "$company")"; then
        xdotool windowfocus "$window" key --window "$window" alt+F4
        if wait_for_state installed 300 "$installed_text" Finish &&
            click "${action_button[@]}" && wait_for_end; then
            check "exit code 0" test "$status" = 0
            check "the installation is whole" test "$(installed_file_count)" = 363
            check "record says installed" grep -Eq "isInstalled +REG_DWORD +0x3$" <<<"$(record)"
        else
            abandon
        fi
    else
        abandon
    fi
    scenario=closed-window-next-run
    if start_setup "$setup_program" && remove_and_finish; then
        check_removed
        check "application removed" test ! -e "$install_folder/QuorvelKeelview.exe"
    else
        abandon
    fi
    remove_everything
}

# A culture saved by an earlier run that did not finish installing, then French chosen in
# the box (one wheel step up from German): the installation stores the culture chosen.
culture_scenario() {
    scenario=culture
    echo "== a saved culture, another one chosen"
    seed_record "CurrentVersion|REG_SZ|$payload_version" "isInstalled|REG_DWORD|0" \
        "CurrentCulture|REG_SZ|de-DE"
    if start_setup "$setup_program" &&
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
    scenario=upgrade
    echo "== upgrade over 2.2.0.0"
    remove_everything
    mkdir -p "$install_folder"
    echo old >"$install_folder/OldLibrary.dll"
    seed_record "CurrentVersion|REG_SZ|2.2.0.0" "isInstalled|REG_DWORD|3" \
        "CurrentCulture|REG_SZ|en-US" "InstallPath|REG_SZ|C:/Program Files (x86)/Quor Vel/Keelview/"
    if start_setup "$setup_program" &&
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

# The runtime installer fails (1603) while the upgrade above is upgraded once more, from 2.2.0.0
# now: the installation fails and puts that version back as it was.
failed_upgrade_scenario() {
    scenario=failed-upgrade
    echo "== a failed upgrade over 2.2.0.0"
    local old_version=2.2.0.0 old_record old_entry old_files link offer
    mkdir -p "$install_folder"
    echo "$old_version" >>"$install_folder/QuorvelKeelview.exe"
    echo old >"$install_folder/OldLibrary.dll"
    seed_record "CurrentVersion|REG_SZ|$old_version"
    wine reg add "$entry_key" /reg:32 /f /v DisplayVersion /t REG_SZ /d "$old_version" \
        </dev/null >/dev/null 2>&1
    old_record=$(record | sort)
    old_entry=$(key_values "$entry_key" | sort)
    old_files=$(installed_files)
    link=$(shortcut)
    [ -z "$link" ] || cp "$link" "$work/$scenario-old.lnk"
    offer=$(catalog_text IDS_OLD_VERSION_INSTALLED "$old_version" "$payload_version" "$company")
    rm -f "$standin_log"
    if start_setup "$setup_program" "$standin_log_setting" KEELVIEW_STANDIN_RUNTIME_EXIT=1603 &&
        wait_for_state upgrade-offer 60 "$offer" OK Cancel &&
        click "${action_button[@]}" &&
        wait_for_state failed 300 "$(catalog_text IDS_SUMMARY_FAILED)" Finish &&
        click "${action_button[@]}" && wait_for_end; then
        check "the runtime installer answered 1603" runtime_ran 0 1603
        check "record version $old_version" test "$(record_value CurrentVersion)" = "$old_version"
        check "the record as it was" test "$old_record" = "$(record | sort)"
        check "entry version $old_version" \
            grep -Eq "DisplayVersion +REG_SZ +$old_version$" <<<"$(key_values "$entry_key")"
        check "the entry as it was" test "$old_entry" = "$(key_values "$entry_key" | sort)"
        check "the older files back byte for byte" test "$old_files" = "$(installed_files)"
        check "the desktop link back as it was" cmp "$work/$scenario-old.lnk" "$(shortcut)"
    else
        abandon
    fi
    seed_record "CurrentVersion|REG_SZ|$payload_version"
}

# A damaged or planted record must not make the removal delete what lies outside program files.
outside_record_scenario() {
    scenario=outside-record
    echo "== a record pointing outside program files"
    local outside="$WINEPREFIX/drive_c/Data/Keelview"
    mkdir -p "$outside"
    echo keep >"$outside/QuorvelKeelview.exe"
    echo keep >"$outside/notes.txt"
    seed_record "InstallPath|REG_SZ|C:/Data/Keelview/"
    if start_setup "$setup_program" && remove_and_finish; then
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

# At 100, 125 and 150 % every text of the offer and of the refusal is read whole from the
# picture, against the catalog's own text.
scaling_scenario() {
    local dpi
    for dpi in 96 120 144; do
        scenario=scaling-$dpi
        echo "== the window at $dpi DPI"
        set_screen_dpi "$dpi"
        if start_setup "$setup_program" &&
            wait_for_state offer 60 "$welcome" "$(catalog_text IDS_SELECT_LANGUAGE)" \
                "$(catalog_text IDS_LANG_ENGLISH)" "$payload_version" \
                "$(catalog_text IDS_VIEW_RELEASE_NOTES)" Install Cancel; then
            click "${cancel_button[@]}" && wait_for_end || abandon
        else
            abandon
        fi
        seed_record "CurrentVersion|REG_SZ|9.0.0.0" "isInstalled|REG_DWORD|3"
        if start_setup "$setup_program" && wait_for_state refusal 60 "$refusal" OK; then
            click "${action_button[@]}" && wait_for_end || abandon
        else
            abandon
        fi
        remove_everything
    done
    set_screen_dpi 96
}

planted_dll_scenario
first_installation_scenario
newer_version_scenario
same_version_scenario
closed_window_scenario
culture_scenario
upgrade_scenario
failed_upgrade_scenario
outside_record_scenario
remove_everything
scaling_scenario

echo "windows-setup: $failures failed check(s) in $SECONDS s"
exit $((failures > 0))
