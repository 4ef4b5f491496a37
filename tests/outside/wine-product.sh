# Sourced by the Wine checks after their prefix is up: where the product lands in it and how
# Windows' own tools (reg, uninstaller) and the files tell its state.
program_files="$WINEPREFIX/drive_c/Program Files (x86)"
company='Quor Vel'
company_folder="$program_files/$company"
install_folder="$company_folder/Keelview"
windows_install_folder='C:\Program Files (x86)\Quor Vel\Keelview'
installed_setup="$windows_install_folder\\QuorvelKeelviewSetup.exe"
record_key='HKLM\Software\Quor Vel\Keelview'
entry_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quor Vel Keelview'
payload_version=2.3.1.0

key_values() {
    local text
    text=$(wine reg query "$1" /reg:32 </dev/null 2>/dev/null) || return 0
    tr -d '\r' <<<"$text"
}

# One value of a key as reg shows it, empty when there is none.
registry_value() {
    key_values "$1" | sed -n "s/^ *$2 \+REG_[A-Z_]\+ \+//p"
}

record() {
    key_values "$record_key"
}

record_value() {
    registry_value "$record_key" "$1"
}

# Writes NAME|TYPE|DATA values into the record.
seed_record() {
    local value name type data
    for value in "$@"; do
        IFS='|' read -r name type data <<<"$value"
        wine reg add "$record_key" /reg:32 /f /v "$name" /t "$type" /d "$data" </dev/null >/dev/null 2>&1
    done
}

listed_among_installed_programs() {
    wine uninstaller --list </dev/null 2>/dev/null | grep -q "$company Keelview"
}

# The service as the sample service package enters it with the service manager, its program
# in the install folder.
service_key='HKLM\System\CurrentControlSet\Services\ZQ Keelview Service'
service_package="$windows_install_folder\ZQKeelviewServiceSetup.msi"

service_installed() {
    test "$(registry_value "$service_key" ImagePath)" = "$windows_install_folder\ZQKeelviewService.exe" &&
        test -f "$install_folder/ZQKeelviewService.exe"
}

installed_files() {
    (cd "$install_folder" && find . -type f -exec sha256sum {} + | sort -k 2)
}

shortcut() {
    find "$WINEPREFIX/drive_c/users" "$HOME" -name "$company Keelview.lnk" 2>/dev/null | head -n 1
}

# The entry in the Start menu's programs folder of all users.
start_menu_entry() {
    find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" -maxdepth 1 \
        -name "$company Keelview.lnk" 2>/dev/null | head -n 1
}
