# Sourced by the checks: check WHAT COMMAND... runs the command quietly and
# prints "ok: WHAT" or "FAILED: WHAT"; fail WHAT counts a failure found another
# way. Failures carry the current $scenario where a check has several, and
# $failures gives the script's exit code.
failures=0

check() {
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $what"
    else
        fail "$what"
    fi
}

fail() {
    echo "FAILED: ${scenario:+$scenario: }$1"
    failures=$((failures + 1))
}
