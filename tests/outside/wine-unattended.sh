# Sourced by the Wine checks that run the setup as a deployment tool does, after
# wine_check_start: unattended through cmd's start /wait, which keeps its whole exit code,
# with no window on the screen at any time; and what Windows keeps for the next restart.

windows_path() {
    winepath -w "$1" 2>/dev/null
}

# Starts a command line through cmd without waiting for it; unattended_pid is cmd's process.
start_unattended() {
    local batch=$work/$scenario.cmd
    printf '@start "" /wait %s\r\n@echo exit=%%ERRORLEVEL%%\r\n' "$1" >"$batch"
    wine cmd /c "$(windows_path "$batch")" </dev/null >"$work/$scenario.log" 2>&1 &
    unattended_pid=$!
}

# Waits for the command that start_unattended started; sets status to its whole exit code
# (empty when it was ended before it had one). A window that shows meanwhile fails the
# scenario, with its picture.
wait_unattended() {
    local picture=$work/pictures/$scenario-window.png shown=""
    while kill -0 "$unattended_pid" 2>/dev/null; do
        if [ -z "$shown" ] && xdotool search --onlyvisible --name "Keelview" >/dev/null 2>&1; then
            shown=yes
            import -window root "$picture" 2>/dev/null || true
        fi
        sleep 0.5
    done
    wait "$unattended_pid" || true
    status=$(tr -d '\r' <"$work/$scenario.log" | sed -n 's/^exit=//p' | tail -n 1)
    check "no window on the screen" test -z "$shown"
}

run_unattended() {
    start_unattended "$1"
    wait_unattended
}

# What waits for the next restart, as Windows keeps it: one path a line.
pending_at_restart() {
    wine reg query 'HKLM\SYSTEM\CurrentControlSet\Control\Session Manager' \
        /v PendingFileRenameOperations </dev/null 2>/dev/null | tr -d '\r' |
        sed -n 's/^ *PendingFileRenameOperations \+REG_MULTI_SZ \+//p' | sed 's/\\0/\n/g' |
        grep -v '^$' || true
}
