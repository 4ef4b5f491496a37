# Sourced by the Wine checks after require-tools.sh: a private, headless 64-bit Wine prefix
# with 32-bit support, reporting Windows 10, drawing text as Windows would.
#   wine_prefix_start <folder>   wine_prefix_stop
#   wine_prefix_boot <folder>: a new prefix, booted
# Wine's helpers keep running after a command returns; their input and output
# go to /dev/null so that they never hold a caller's pipe open.

# Wine's own fonts (fonts-wine) give the system font its Windows metrics; this
# Wine does not find them where Debian puts them, so each prefix gets a copy.
# Without them Qt's default font is the first family it knows, a math font
# with lines 64 px apart. The window's "Segoe UI" gets the font the Linux
# program's tests lay out with, at least as wide, so that a text that fits
# here fits on Windows.
wine_fonts=/usr/share/wine/fonts
wine_font_substitute="DejaVu Sans"

# Where the kernel runs no 32-bit code, qemu does; its default processor lacks
# instructions that Qt's blending picks at run time (AVX2 crashes it), so it
# gets every feature it can emulate but that one.
if [ -e /proc/sys/fs/binfmt_misc/qemu-i386 ]; then
    export QEMU_CPU=max,-avx2
fi

wine_quietly() {
    wine "$@" </dev/null >/dev/null 2>&1
}

wine_prefix_use() {
    local folder=$1
    mkdir -p "$folder/home" "$folder/prefix"
    export WINEPREFIX="$folder/prefix" HOME="$folder/home" WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    wineserver -p </dev/null >/dev/null 2>&1 || true
}

# A check's own prefix: a copy of the booted one that KEELVIEW_WINE_TEMPLATE names (the
# windows_prefix fixture boots it once for all checks), or one booted here when none is given.
wine_prefix_start() {
    local folder=$1 template=${KEELVIEW_WINE_TEMPLATE:-}
    if [ -n "$template" ] && [ -f "$template/prefix/system.reg" ]; then
        wine_prefix_copy "$template" "$folder"
    else
        wine_prefix_boot "$folder"
    fi
}

# Wine's own libraries and programs, nearly all of a prefix's 1.3 GB, which no check writes:
# a copy shares them with its template by hard links, so that the checks side by side do not
# fill the disk. wine_prefix_shared_changed names any of them written since the boot.
wine_shared_files='\./prefix/drive_c/windows/sys(tem32|wow64)/.*\.(dll|exe|nls|sys|drv|vxd|ocx|cpl|acm|tlb|ax|mod|com)'
wine_boot_stamp=booted

wine_prefix_shared_changed() {
    (cd "$1" && find . -regextype posix-extended -type f -regex "$wine_shared_files" \
        -newer "$wine_boot_stamp")
}

# The user's folders (Desktop, Documents, ...) are links to the home they were booted with.
wine_prefix_copy() {
    local template=$1 folder=$2 link target
    rm -rf "$folder" && mkdir -p "$folder"
    { (cd "$template" && find . -regextype posix-extended ! -regex "$wine_shared_files" -print0 |
        tar --null --no-recursion -T - -cf -) | tar -C "$folder" -xpf - &&
        (cd "$template" && find . -regextype posix-extended -type f -regex "$wine_shared_files" \
            -print0 | xargs -0 cp -l --parents -t "$folder"); } ||
        cannot_start "could not copy the Wine prefix $template to $folder"
    wine_prefix_use "$folder"
    find "$WINEPREFIX/drive_c/users" -type l -lname "$template/home*" -print0 |
        while IFS= read -r -d '' link; do
            target=$(readlink "$link")
            ln -sfn "$HOME${target#"$template/home"}" "$link"
        done
}

wine_prefix_boot() {
    wine_prefix_use "$1"
    wine_quietly wineboot || cannot_start "Wine did not boot a prefix in $WINEPREFIX"
    wine_quietly winecfg -v win10
    cp "$wine_fonts"/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    wine_quietly reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v "Segoe UI" /t REG_SZ /d "$wine_font_substitute" /f
    # Windows smooths text with ClearType unless told not to; Wine draws small Tahoma without
    # smoothing from hints that lose strokes at 150 % ("Select _anguage").
    local value name type data
    for value in "FontSmoothing|REG_SZ|2" "FontSmoothingType|REG_DWORD|2" \
        "FontSmoothingGamma|REG_DWORD|1400" "FontSmoothingOrientation|REG_DWORD|1"; do
        IFS='|' read -r name type data <<<"$value"
        wine_quietly reg add 'HKCU\Control Panel\Desktop' /v "$name" /t "$type" /d "$data" /f
    done
}

wine_prefix_stop() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
}
