#!/usr/bin/env bash
# Cross-builds the Windows layer's tests (tests/windows/) with MinGW-w64 and runs them under a
# private, headless Wine prefix as 32-bit programs on 64-bit Windows; then checks the Windows
# resources of the setup program, compiled into a small program of their own, and, given the
# built setup program, its signature against the certificate it was signed with and the same
# resources read back from it.
#   tests/outside/windows-layer-test.sh [build folder, default build/windows-layer]
#                                 [QuorvelKeelviewSetup.exe certificate.pem]
# Wine's exit code says nothing about the program, so each program's RESULT line decides:
# the script exits 0 only when every one says PASS.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/windows-layer}
setup_program=${2:+$(realpath "$2")}
certificate=${3:-}
mkdir -p "$build"
build=$(cd "$build" && pwd)
sources=$root/tests/windows
resource_script=$root/resources/windows/keelview.rc

"$root/scripts/install-windows-toolchain.sh"
source "$root/scripts/require-tools.sh"
require_tools i686-w64-mingw32-g++-posix i686-w64-mingw32-windres wine wineserver timeout \
    osslsigncode
source "$root/tests/outside/wine-prefix.sh"

compile() {
    i686-w64-mingw32-g++-posix -std=c++17 -O1 -Wall -Wextra -Werror -DUNICODE -D_UNICODE \
        -static -I"$root" "$@"
}

build_programs() {
    compile -o "$build/helper.exe" "$sources/helper.cpp" \
        "$root/platform/windows/win32singlesetup.cpp" &
    compile -o "$build/win32layer_tests.exe" "$sources/check.cpp" "$sources/testsupport.cpp" \
        "$sources/process_test.cpp" "$sources/system_test.cpp" "$sources/files_test.cpp" "$root"/platform/windows/win32*.cpp \
        -lshell32 -lole32 -luuid &
    if [ -f "$resource_script" ]; then
        i686-w64-mingw32-windres -I "$(dirname "$resource_script")" -i "$resource_script" \
            -o "$build/keelview_resources.o"
        compile -o "$build/resources_test.exe" "$sources/check.cpp" "$sources/resources_test.cpp" \
            "$build/keelview_resources.o" -lversion &
    fi
    local job status=0
    for job in $(jobs -p); do
        wait "$job" || status=1
    done
    return $status
}

# Runs one program and tells by its RESULT line whether it passed.
run_program() {
    local log=$build/${2:-${1%.exe}}.log
    timeout -k 10 300 wine "$build/$1" </dev/null 2>&1 | tr -d '\r' >"$log" || true
    cat "$log"
    grep -q '^RESULT: PASS' "$log"
}

# The signature, and that signing left the resources as they were built.
check_signed_program() {
    if ! osslsigncode verify -in "$setup_program" -CAfile "$certificate" >"$build/verify.log" 2>&1; then
        cat "$build/verify.log"
        echo "FAILED: the signature of $setup_program does not verify against $certificate"
        return 1
    fi
    echo "signature of $(basename "$setup_program") verifies against $certificate"
    KEELVIEW_RESOURCE_FILE="Z:${setup_program//\//\\}" run_program resources_test.exe \
        resources_of_setup
}

build_programs
trap wine_prefix_stop EXIT
unset DISPLAY
wine_prefix_start "$build/wine"

status=0
run_program win32layer_tests.exe || status=1
if [ -f "$resource_script" ]; then
    run_program resources_test.exe || status=1
else
    echo "windows-layer-test: no $resource_script; Windows resources not checked"
fi
if [ -n "$setup_program" ]; then
    check_signed_program || status=1
fi
echo "windows-layer-test: $([ $status -eq 0 ] && echo passed || echo FAILED) in ${SECONDS} s"
exit $status
