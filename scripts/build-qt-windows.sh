#!/usr/bin/env bash
# Makes the static Qt 5.15.8 prefix for 32-bit Windows that the Windows build
# uses, from Debian's own sources (qtbase and libzstd), as qt-windows-config.sh
# describes it, when no cached prefix made so is at hand. 43 minutes on two cores
# shared with other builds; Qt's configure summary stays in the work folder's
# build/config.summary.
#   scripts/build-qt-windows.sh <prefix> [work folder]
set -euo pipefail
prefix=$(realpath -m "${1:?usage: build-qt-windows.sh <prefix> [work folder]}")
work=$(realpath -m "${2:-$(dirname "$prefix")/qt-windows-work}")
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-windows-toolchain.sh"
"$root/scripts/enable-debian-sources.sh"
source "$root/scripts/apt-packages.sh"
source "$root/scripts/qt-windows-config.sh"
install_missing libzstd-dev perl python3 make dpkg-dev

mkdir -p "$work"
cd "$work"
[ -d qtbase-source ] || {
    apt-get source -qq qtbase-opensource-src >/dev/null
    mv "$(find . -maxdepth 1 -type d -name 'qtbase-opensource-src-*')" qtbase-source
}
[ -d zstd-source ] || {
    apt-get source -qq libzstd >/dev/null
    mv "$(find . -maxdepth 1 -type d -name 'libzstd-*')" zstd-source
}

# zstd for MinGW, so the setup's zstd-compressed resources can be read on Windows.
make -C zstd-source/lib clean >/dev/null
make -C zstd-source/lib -j2 libzstd.a CC=i686-w64-mingw32-gcc-posix AR=i686-w64-mingw32-ar \
    "${zstd_make_flags[@]}" >/dev/null
mkdir -p zstd/include zstd/lib
cp zstd-source/lib/zstd.h zstd-source/lib/zstd_errors.h zstd-source/lib/zdict.h zstd/include/
cp zstd-source/lib/libzstd.a zstd/lib/

qt_patch_sources

# A folder configured before may hold other options.
rm -rf build
mkdir build
cd build
../qtbase-source/configure -prefix "$prefix" "${qt_configure_options[@]}" \
    ZSTD_PREFIX="$work/zstd" >/dev/null
make -j"$(nproc)" >/dev/null
make install >/dev/null
cp "$work/zstd/lib/libzstd.a" "$prefix/lib/"
cp "$work"/zstd/include/*.h "$prefix/include/"
printf '[Paths]\nPrefix=..\n' >"$prefix/bin/qt.conf"
cp "$root/scripts/qt-windows-config.sh" "$prefix/$qt_windows_stamp"
echo "$prefix"
