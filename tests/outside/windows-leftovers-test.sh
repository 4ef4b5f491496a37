#!/usr/bin/env bash
# Runs the Windows setup program under 32-bit Wine on Xvfb and checks that it
# leaves nothing behind: a run that is only opened and cancelled creates no
# key, and a removal started as Windows' list of programs starts it (the
# entry's quoted UninstallString, run from the installed copy), followed by a
# restart, leaves no product file, key, entry or link.
#   scripts/windows-leftovers-test.sh <QuorvelKeelviewSetup.exe> <work folder>
set -Eeuo pipefail
trap 'echo "FAILED: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR
setup_program=$(realpath "$1")
work=$(realpath -m "$2")
source "$(dirname "$0")/require-tools.sh"
require_tools Xvfb xdotool import wine wineserver
source "$(dirname "$0")/wine-prefix.sh"
source "$(dirname "$0")/xvfb.sh"
source "$(dirname "$0")/checks.sh"

rm -rf "$work" && mkdir -p "$work"
start_xvfb 1024x768
wine_prefix_start "$work/wine"
trap 'wine_prefix_stop; kill "$xvfb_pid" 2>/dev/null || true' EXIT

company_folder="$WINEPREFIX/drive_c/Program Files (x86)/Quor Vel"
entry_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quor Vel Keelview'
action_button="410 285"
cancel_button="280 285"


# The product's keys (settings under its three company names, and the
# entries in the list of programs) in both registry views, as reg lists them.
product_keys() {
    local key view
    for key in 'HKLM\Software' 'HKCU\Software'; do
        for view in 32 64; do
            wine reg query "$key" /s /reg:$view </dev/null 2>/dev/null | tr -d '\r' || true
        done
    done | grep -iE '^HKEY_[A-Z_]+\\Software\\(Wow6432Node\\)?(Quor Vel|Quorvel|ZQ)(\\|$)|\\Uninstall\\(Quor Vel|ZQ) Keelview$' || true
}

shortcut() {
    find "$WINEPREFIX/drive_c/users" "$HOME" -name '*Keelview.lnk' 2>/dev/null | head -n 1
}

# Starts a command, waits for the setup's window and clicks the given button
# until the command has ended; sets status to its exit code, or to what went
# wrong instead.
drive_setup() {
    local log=$1 button=$2
    shift 2
    "$@" </dev/null >"$log" 2>&1 &
    local pid=$! window=""
    for _ in $(seq 1 60); do
        window=$(xdotool search --name "Keelview Setup" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && break
        sleep 1
    done
    if [ -z "$window" ]; then
        import -window root "$log.png" 2>/dev/null || true
        echo "FAILED: no window within 60 s (screen: $log.png, output: $log)"
        kill "$pid" 2>/dev/null || true
        status="no window"
        return
    fi
    for _ in $(seq 1 120); do
        kill -0 "$pid" 2>/dev/null || break
        xdotool mousemove --window "$window" $button click 1 2>/dev/null || true
        sleep 2
    done
    if kill -0 "$pid" 2>/dev/null; then
        import -window root "$log.end.png" 2>/dev/null || true
        echo "FAILED: did not end within 240 s (screen: $log.end.png, output: $log)"
        kill "$pid" 2>/dev/null || true
        status="no exit"
        return
    fi
    status=0
    wait "$pid" || status=$?
}

echo "== a cancelled run"
check "no product key before" test -z "$(product_keys)"
drive_setup "$work/cancel.log" "$cancel_button" wine "$setup_program"
check "exit code 0" test "$status" = 0
check "no product key after" test -z "$(product_keys)"

echo "== installation"
drive_setup "$work/install.log" "$action_button" wine "$setup_program"
check "exit code 0" test "$status" = 0
uninstall_string=$(wine reg query "$entry_key" /v UninstallString /reg:32 </dev/null 2>/dev/null |
    tr -d '\r' | sed -n 's/^ *UninstallString *REG_SZ *//p')
check "UninstallString quoted" test "$uninstall_string" = \
    '"C:\Program Files (x86)\Quor Vel\Keelview\QuorvelKeelviewSetup.exe"'

echo "== removal as the list of programs starts it, then a restart"
drive_setup "$work/remove.log" "$action_button" wine uninstaller --remove "Quor Vel Keelview"
check "exit code 0" test "$status" = 0
check "no product key" test -z "$(product_keys)"
# Windows keeps the program that runs the removal: it waits for the restart, under a name that
# no installation uses.
check "only the running setup copy waits for the restart" \
    bash -c '[[ "$(find "$1" -type f -printf "%P\n")" == Keelview/QuorvelKeelviewSetup.exe.~* ]]' \
    _ "$company_folder"
wine_prefix_stop
wine wineboot --restart </dev/null >/dev/null 2>&1
check "no product file after the restart" test ! -e "$company_folder"
check "no entry" bash -c '! wine uninstaller --list </dev/null 2>/dev/null | grep -q Keelview'
check "no link" test -z "$(shortcut)"

echo "windows-leftovers: $failures failed check(s)"
exit $((failures > 0))
