#!/usr/bin/env bash
# Makes the static Qt 5.15.8 prefix for 32-bit Windows that the Windows build
# uses, from Debian's own sources (qtbase and libzstd), when no cached prefix
# is at hand. About half an hour on two cores.
#   scripts/build-qt-windows.sh <prefix> [work folder]
set -euo pipefail
prefix=$(realpath -m "${1:?usage: build-qt-windows.sh <prefix> [work folder]}")
work=$(realpath -m "${2:-$(dirname "$prefix")/qt-windows-work}")
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/install-windows-toolchain.sh"
"$root/scripts/enable-debian-sources.sh"
source "$root/scripts/apt-packages.sh"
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
make -C zstd-source/lib -j2 libzstd.a CC=i686-w64-mingw32-gcc-posix AR=i686-w64-mingw32-ar \
    ZSTD_LEGACY_SUPPORT=0 >/dev/null
mkdir -p zstd/include zstd/lib
cp zstd-source/lib/zstd.h zstd-source/lib/zstd_errors.h zstd-source/lib/zdict.h zstd/include/
cp zstd-source/lib/libzstd.a zstd/lib/

# Debian's default MinGW compilers lack std::thread; Qt needs the -posix ones.
sed -i -E 's/^(QMAKE_(CC|LINK_C)[[:space:]]*=[[:space:]]*\$\$\{CROSS_COMPILE\}gcc)$/\1-posix/;
           s/^(QMAKE_(CXX|LINK)[[:space:]]*=[[:space:]]*\$\$\{CROSS_COMPILE\}g\+\+)$/\1-posix/' \
    qtbase-source/mkspecs/win32-g++/qmake.conf
# A cross-built rcc runs on the build host: let it speak zstd through the host's libzstd.
sed -i 's/^qtConfig(zstd):!cross_compile {$/qtConfig(zstd) {\n    cross_compile: LIBS_PRIVATE += -lzstd/;
        s/^    QMAKE_USE_PRIVATE += zstd$/    !cross_compile: QMAKE_USE_PRIVATE += zstd/' \
    qtbase-source/src/tools/rcc/rcc.pro

mkdir -p build
cd build
../qtbase-source/configure -prefix "$prefix" \
    -xplatform win32-g++ -device-option CROSS_COMPILE=i686-w64-mingw32- \
    -static -static-runtime -release -opensource -confirm-license -nomake examples -nomake tests \
    -no-pkg-config -no-opengl -no-dbus -no-icu -no-direct2d -no-vulkan -no-libjpeg -qt-zlib \
    -qt-libpng -qt-pcre -qt-freetype -qt-harfbuzz -no-sql-sqlite -no-feature-sql \
    -no-feature-network -no-feature-testlib -no-feature-printer -no-feature-concurrent \
    -no-feature-xml -no-feature-tabletevent -zstd ZSTD_PREFIX="$work/zstd" >/dev/null
make -j"$(nproc)" >/dev/null
make install >/dev/null
cp "$work/zstd/lib/libzstd.a" "$prefix/lib/"
cp "$work"/zstd/include/*.h "$prefix/include/"
printf '[Paths]\nPrefix=..\n' >"$prefix/bin/qt.conf"
echo "$prefix"
