# Sourced by the Wine checks: a private, headless 64-bit Wine prefix with
# 32-bit support, reporting Windows 10.
#   wine_prefix_start <folder>   wine_prefix_stop
# Wine's helpers keep running after a command returns; their input and output
# go to /dev/null so that they never hold a caller's pipe open.

wine_prefix_start() {
    local folder=$1
    mkdir -p "$folder/home" "$folder/prefix"
    export WINEPREFIX="$folder/prefix" HOME="$folder/home" WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineserver -p </dev/null >/dev/null 2>&1 || true
    wine wineboot </dev/null >/dev/null 2>&1
    wine winecfg -v win10 </dev/null >/dev/null 2>&1
}

wine_prefix_stop() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}
