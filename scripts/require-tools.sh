# Sourced by the checks: require_tools NAME... stops with a line naming each
# program that is not on PATH, so that a missing tool never reads as a failed check.
require_tools() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    ((${#missing[@]} == 0)) && return
    cannot_start "missing tool(s): ${missing[*]} (scripts/install-deps.sh and scripts/install-windows-toolchain.sh install them)"
}

# cannot_start WHAT: what a check needs did not start (a screen, a bus, Wine, room on the
# disk), which says nothing about the program it checks.
cannot_start() {
    echo "CANNOT START: $*" >&2
    exit 2
}
