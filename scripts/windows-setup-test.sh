#!/usr/bin/env bash
# Runs the Windows setup program under 32-bit Wine on Xvfb, driven by clicks as
# a person would: a first installation, a removal with the installed copy, and
# an upgrade over a seeded older record. Each is checked on Windows' own terms.
#   scripts/windows-setup-test.sh <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
setup_program=$(realpath "$1")
work=$(realpath -m "$2")
source "$(dirname "$0")/require-tools.sh"
require_tools Xvfb xdotool import strings wine wineserver
source "$(dirname "$0")/wine-prefix.sh"

rm -rf "$work" && mkdir -p "$work"
display=":$((100 + RANDOM % 100))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp </dev/null >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
wine_prefix_start "$work/wine"
trap 'wine_prefix_stop; kill "$xvfb" 2>/dev/null || true' EXIT

install_folder="$WINEPREFIX/drive_c/Program Files (x86)/Quor Vel/Keelview"
windows_install_folder='C:\Program Files (x86)\Quor Vel\Keelview'
record_key='HKLM\Software\Quor Vel\Keelview'
failures=0

check() {
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failures=$((failures + 1))
    fi
}

record() {
    local text
    text=$(wine reg query "$record_key" /reg:32 </dev/null 2>/dev/null) || return 0
    tr -d '\r' <<<"$text"
}

# The action button is the rightmost button of the bottom row; it is hidden
# while a worker runs, so clicking it over and over takes the run from its
# offer to its end: the program exits after Finish. Sets status to the
# program's exit code, or to what went wrong instead.
run_setup() {
    local program=$1 log=$2
    wine "$program" </dev/null >"$log" 2>&1 &
    local pid=$! window=""
    for _ in $(seq 1 60); do
        window=$(xdotool search --name "Keelview Setup" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 1
    done
    import -window root "$log.png" 2>/dev/null || true
    if [ -z "$window" ]; then
        echo "FAILED: no window from $program within 60 s (screen: $log.png, output: $log)"
        kill "$pid" 2>/dev/null || true
        status="no window"
        return
    fi
    for _ in $(seq 1 120); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool mousemove --window "$window" 410 285 click 1 2>/dev/null || true
        sleep 2
    done
    if kill -0 "$pid" 2>/dev/null; then
        import -window root "$log.end.png" 2>/dev/null || true
        echo "FAILED: $program did not end within 240 s (screen: $log.end.png, output: $log)"
        kill "$pid" 2>/dev/null || true
        status="no exit"
        return
    fi
    status=0
    wait "$pid" || status=$?
}

installed_file_count() {
    find "$install_folder" -type f 2>/dev/null | wc -l
}

shortcut() {
    find "$WINEPREFIX/drive_c/users" "$HOME" -name 'Quor Vel Keelview.lnk' 2>/dev/null | head -n 1
}

shortcut_names_target() {
    local link text
    link=$(shortcut)
    [ -n "$link" ] || return 1
    text=$(strings -a "$link"; strings -a -e l "$link")
    grep -qF "$windows_install_folder\\QuorvelKeelview.exe" <<<"$text"
}

echo "== first installation"
run_setup "$setup_program" "$work/install.log"
check "exit code 0" test "$status" = 0
check "362 payload files and the setup copy" test "$(installed_file_count)" = 363
check "setup copy in the install folder" test -f "$install_folder/QuorvelKeelviewSetup.exe"
check "record version 2.3.1.0" grep -Eq "CurrentVersion +REG_SZ +2\.3\.1\.0$" <<<"$(record)"
check "isInstalled REG_DWORD 3" grep -Eq "isInstalled +REG_DWORD +0x3$" <<<"$(record)"
check "install path" grep -Fq "InstallPath    REG_SZ    C:/Program Files (x86)/Quor Vel/Keelview/" <<<"$(record)"
check "listed among installed programs" grep -q "Quor Vel Keelview" \
    <<<"$(wine uninstaller --list </dev/null 2>/dev/null)"
check "desktop shortcut to the application" shortcut_names_target

echo "== removal with the installed copy"
run_setup "$windows_install_folder\\QuorvelKeelviewSetup.exe" "$work/remove.log"
check "exit code 0" test "$status" = 0
check "record gone" test -z "$(record)"
check "entry gone" bash -c '! wine uninstaller --list </dev/null 2>/dev/null | grep -q "Quor Vel Keelview"'
check "shortcut gone" test -z "$(shortcut)"
# A running program cannot be deleted: the removal walk stops at the setup
# copy it runs from, and the files after it in the walk's order stay.
check "setup copy stays" test -f "$install_folder/QuorvelKeelviewSetup.exe"
check "application removed" test ! -e "$install_folder/QuorvelKeelview.exe"
check "folders before it removed" test ! -e "$install_folder/Img"
check "only the files after it stay" test "$(installed_file_count)" -lt 10

echo "== upgrade over 2.2.0.0"
rm -rf "$WINEPREFIX/drive_c/Program Files (x86)/Quor Vel"
mkdir -p "$install_folder"
echo old >"$install_folder/OldLibrary.dll"
for value in "CurrentVersion REG_SZ 2.2.0.0" "isInstalled REG_DWORD 3" "CurrentCulture REG_SZ en-US" \
    "InstallPath REG_SZ C:/Program Files (x86)/Quor Vel/Keelview/"; do
    read -r name type data <<<"$value"
    wine reg add "$record_key" /reg:32 /f /v "$name" /t "$type" /d "$data" </dev/null >/dev/null 2>&1
done
run_setup "$setup_program" "$work/upgrade.log"
check "exit code 0" test "$status" = 0
check "older files removed" test ! -e "$install_folder/OldLibrary.dll"
check "362 payload files and the setup copy" test "$(installed_file_count)" = 363
check "record version 2.3.1.0" grep -Eq "CurrentVersion +REG_SZ +2\.3\.1\.0$" <<<"$(record)"
check "desktop shortcut to the application" shortcut_names_target

echo "windows-setup: $failures failed check(s)"
exit $((failures > 0))
