# Sourced by the Wine checks that drive the setup program on a screen: the tools they share,
# and wine_check_start, which gives a check its own screen and prefix below its work folder
# (emptied first; both end when the script exits) and then says where the product lands in it.
outside_checks=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$outside_checks/../../scripts/require-tools.sh"
source "$outside_checks/../../scripts/xvfb.sh"
source "$outside_checks/wine-prefix.sh"
source "$outside_checks/checks.sh"

wine_check_start() {
    local work=$1
    rm -rf "$work" && mkdir -p "$work/pictures"
    start_xvfb 1024x768
    wine_prefix_start "$work/wine"
    trap 'wine_prefix_stop; kill "$xvfb_pid" 2>/dev/null || true' EXIT
    source "$outside_checks/wine-product.sh"
}
