# Sourced after require-tools.sh by the checks and run.sh: start_xvfb WIDTHxHEIGHT starts an
# X server of this run's own and exports DISPLAY once it answers. The server picks a free
# display number itself (-displayfd), so runs side by side never meet on one; a number chosen
# at random did collide. At 96 DPI, as a screen at 100 %: Xvfb's own figure would scale Qt's
# windows. It never resets: a reset when its last client leaves refuses the next one that
# connects meanwhile. xvfb_pid is its process.
start_xvfb() {
    local number_file number=""
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -dpi 96 -noreset -nolisten tcp 3>"$number_file" \
        </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 300); do
        number=$(cat "$number_file")
        [ -n "$number" ] || ! kill -0 "$xvfb_pid" 2>/dev/null && break
        sleep 0.1
    done
    rm -f "$number_file"
    [ -n "$number" ] || cannot_start "Xvfb did not start"
    export DISPLAY=":$number"
}
