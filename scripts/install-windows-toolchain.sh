#!/usr/bin/env bash
# Installs what the Windows program is built, signed and tested with: the MinGW-w64 cross
# compiler, osslsigncode, Wine with its 32-bit part and its own fonts, and tesseract, which
# reads the Wine checks' screenshots. A kernel without 32-bit support gets 32-bit programs run by
# qemu's user-mode emulator; older than 8, it mishandles the fixed mappings that Wine makes,
# so on bookworm it comes from bookworm-backports. Quiet, and does nothing when all is there.
set -euo pipefail
source "$(dirname "$0")/debian-mirror.sh"
source "$(dirname "$0")/apt-packages.sh"

packages=(g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev osslsigncode
    wine wine64 wine32:i386 fonts-wine tesseract-ocr tesseract-ocr-eng)
emulator=/usr/bin/qemu-i386
binfmt=/proc/sys/fs/binfmt_misc

require_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "install-windows-toolchain: $1; run as root" >&2
        exit 1
    fi
}

install_packages() {
    [ -z "$(missing_packages "${packages[@]}")" ] && return
    require_root "missing $(missing_packages "${packages[@]}" | tr '\n' ' ')"
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    install_missing "${packages[@]}"
}

emulator_is_recent() {
    [ -x "$emulator" ] && "$emulator" --version | head -n1 | grep -Eq 'version ([89]|[1-9][0-9])\.'
}

install_emulator() {
    emulator_is_recent && return
    require_root "32-bit programs need $emulator 8 or newer"
    echo "install-windows-toolchain: installing qemu-user for 32-bit programs"
    local codename release=()
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    if [ "$codename" = bookworm ]; then
        grep -rqs "bookworm-backports" /etc/apt/sources.list /etc/apt/sources.list.d/ \
            || echo "deb $(debian_mirror) bookworm-backports main" \
                >/etc/apt/sources.list.d/bookworm-backports.list
        release=(-t bookworm-backports)
    fi
    apt_quietly update
    apt_quietly install -y --no-install-recommends "${release[@]}" qemu-user
}

register_emulator() {
    [ -e "$binfmt/register" ] || mount -t binfmt_misc binfmt_misc "$binfmt"
    if [ -e "$binfmt/qemu-i386" ]; then
        grep -qx "interpreter $emulator" "$binfmt/qemu-i386" && return
        echo -1 >"$binfmt/qemu-i386"
    fi
    # 32-bit x86 ELF executables and shared objects, as qemu's own binfmt table has them.
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":qemu-i386:M::$magic:$mask:$emulator:F" >"$binfmt/register"
}

runs_32bit() {
    /usr/lib/wine/wine --version >/dev/null 2>&1
}

install_packages
if ! runs_32bit; then
    require_root "this kernel runs no 32-bit programs"
    install_emulator
    register_emulator
    runs_32bit || { echo "install-windows-toolchain: 32-bit Wine still does not start" >&2; exit 1; }
fi
