# Sourced by the Wine checks that drive the setup's window as a person would: before each click
# they wait until the window shows the state's texts (read from a screenshot by OCR) and fail
# with the picture when a state does not come. Needs wine_check_start's screen and prefix, and
# $work; scenario names the pictures and logs.
#   start_setup COMMAND...   wait_for_state STATE SECONDS PHRASE...   click X Y [BUTTON]
#   poll_while_running SECONDS INTERVAL COMMAND...
#   wait_for_end [SECONDS]   abandon   catalog_text KEY [ARGUMENT...]
#   install_until_finish   remove_and_finish
translations=$outside_checks/../../resources/translations
# tesseract shares the machine's two cores with the program it reads.
export OMP_THREAD_LIMIT=1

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

# Polls the command given, every interval seconds, until it succeeds (0) or the program ends or
# the seconds given pass (1).
poll_while_running() {
    local deadline=$((SECONDS + $1)) interval=$2
    shift 2
    while ((SECONDS < deadline)); do
        "$@" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep "$interval"
    done
    return 1
}

window_shown() {
    window=$(xdotool search --name "Keelview" 2>/dev/null | head -n 1) || true
    [ -n "$window" ]
}

# Starts a command and waits for the setup's window, whose title names the product in any
# language. Sets pid and window.
start_setup() {
    "$@" </dev/null >"$work/$scenario.log" 2>&1 &
    pid=$!
    window=""
    poll_while_running 60 1 window_shown && return 0
    import -window root "$work/pictures/$scenario-no-window.png" 2>/dev/null || true
    fail "no window within 60 s (screen: $work/pictures/$scenario-no-window.png, output: $work/$scenario.log)"
    return 1
}

# Takes a screenshot of the window; answers the signature of its pixels, which tells whether it
# changed (the file's own bytes carry the time it was made).
take_picture() {
    import -window "$window" "$1.png" 2>/dev/null && identify -format '%#' "$1.png" 2>/dev/null
}

# Reads the window's texts from its screenshot, enlarged: at its own size OCR drops words. The
# button row is read once more on its own, where a short caption ("OK") is not lost.
read_picture() {
    local picture=$1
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
# fails with the picture and what was read when it does not within the time given. A picture
# like the one before is not read again: OCR is most of what these checks cost.
wait_for_state() {
    local state=$1 seconds=$2
    shift 2
    local picture=$work/pictures/$scenario-$state text="" missing="" signature last=""
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        signature=$(take_picture "$picture") || signature=""
        if [ -z "$signature" ] || [ "$signature" != "$last" ]; then
            text=""
            [ -z "$signature" ] || text=$(read_picture "$picture")
            missing=$(python3 "$outside_checks/shows-text.py" "$text" "$@") && return 0
            last=$signature
        fi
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

# A scenario that lost its way leaves nothing running behind it.
abandon() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
}

# The text of a catalog entry, with %1, %2, ... replaced by the arguments given in turn.
catalog_text() {
    python3 - "$translations/${culture:-en-US}.ts" "$@" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree

path, key, *arguments = sys.argv[1:]
for message in tree.parse(path).iter("message"):
    if message.findtext("source") == key:
        text = message.findtext("translation")
        for number, value in enumerate(arguments, 1):
            text = text.replace(f"%{number}", value)
        print(text)
PYTHON
}

welcome=$(catalog_text IDS_TITLE_INSTALLATION "$company")
removal_offer=$(catalog_text IDS_TITLE_UNINSTALL "$company")
installed_text=$(catalog_text IDS_INSTALL_END_TEXT2)
removed_text=$(catalog_text IDS_UNINSTALL_END_TEXT "$company")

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
