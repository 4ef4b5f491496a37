#!/usr/bin/env bash
# Cross-builds QuorvelKeelviewSetup.exe for 32-bit Windows into build-windows/
# (or the folder given as $1) from the same sources as the Linux program, with the
# tests that `ctest --test-dir build-windows/build` runs under Wine; further
# arguments go to CMake (the benchmark gives its payload and its programs).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${1:-$root/build-windows}
qt_name=qt5-5.15.8-i686-w64-mingw32-static
# The team's cache sits beside the work tree; a Qt this machine made itself is kept in its
# own cache for the next clone.
machine_cache=${XDG_CACHE_HOME:-$HOME/.cache}/keelview-setup/$qt_name.tar.zst
caches=(${KEELVIEW_QT_CACHE:+"$KEELVIEW_QT_CACHE"} "$root/../shared/cache/$qt_name.tar.zst"
    "$machine_cache")
mkdir -p "$out"

scripts/install-windows-toolchain.sh
scripts/enable-debian-sources.sh

# Static Qt for MinGW: a cached prefix, or the same prefix made from Debian's source;
# either only if made as qt-windows-config.sh says, which its stamp is a copy of.
source scripts/qt-windows-config.sh
qt_prefix=$out/$qt_name
made_as_configured() {
    tar --zstd -xOf "$1" "$qt_name/$qt_windows_stamp" 2>/dev/null | cmp -s - scripts/qt-windows-config.sh
}
if [ -d "$qt_prefix" ] && ! cmp -s "$qt_prefix/$qt_windows_stamp" scripts/qt-windows-config.sh; then
    echo "$qt_prefix was made with other options: making it again" >&2
    rm -rf "$qt_prefix"
fi
if [ ! -d "$qt_prefix" ]; then
    declare -A tried=()
    for cache in "${caches[@]}"; do
        [ -f "$cache" ] || continue
        cache=$(realpath "$cache")
        [ -z "${tried[$cache]:-}" ] || continue
        tried[$cache]=1
        if made_as_configured "$cache"; then
            tar --zstd -xf "$cache" -C "$out"
            break
        fi
        echo "$cache was made with other options: not using it" >&2
    done
fi
if [ ! -d "$qt_prefix" ]; then
    scripts/build-qt-windows.sh "$qt_prefix"
    mkdir -p "$(dirname "$machine_cache")"
    tar --zstd -cf "$machine_cache.partial" -C "$out" "$qt_name"
    mv "$machine_cache.partial" "$machine_cache"
fi

# Debian packages no MinGW build of tinyxml2; compile Debian's own source.
tinyxml2_source=$out/tinyxml2-source
if [ ! -f "$tinyxml2_source/tinyxml2.cpp" ]; then
    rm -rf "$out/tinyxml2-download" && mkdir -p "$out/tinyxml2-download"
    (cd "$out/tinyxml2-download" && apt-get source -qq tinyxml2 >/dev/null 2>&1)
    mv "$(find "$out/tinyxml2-download" -mindepth 1 -maxdepth 1 -type d -name 'tinyxml2-*')" \
        "$tinyxml2_source"
    rm -rf "$out/tinyxml2-download"
fi

cmake -S . -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-mingw32.cmake" \
    -DKEELVIEW_QT_PREFIX="$qt_prefix" \
    -DKEELVIEW_TINYXML2_SOURCE_DIR="$tinyxml2_source" \
    -DQt5LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools \
    -DBUILD_TESTING=ON "${@:2}" >/dev/null
cmake --build "$out/build"
echo "$out/build/app/QuorvelKeelviewSetup.exe"
