#!/usr/bin/env bash
# Makes keelview.ico: one icon group with six sizes (16, 24, 32, 48, 64, 256 px).
# The logo is drawn as vectors at every size (not scaled from one bitmap) so the small sizes stay crisp.
# Needs ImageMagick 6 (Debian package imagemagick). Usage: resources/windows/make-icon.sh [output.ico]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/keelview.ico}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

blue='rgb(21,159,218)'
deep='rgb(12,110,160)'

# Geometry on a 256-unit grid: a rounded blue tile with darker water below the line,
# a white hull with a deep fin keel under it, and a small sail above.
render() {
    local size=$1 s
    s=$(awk -v n="$size" 'BEGIN { printf "%.6f", n / 256 }')
    convert -size "${size}x${size}" xc:none -antialias \
        -fill "$blue" -stroke none \
        -draw "scale $s,$s roundrectangle 8,8 247,247 52,52" \
        -fill "$deep" \
        -draw "scale $s,$s path 'M 8,146 L 247,146 L 247,195 Q 247,247 195,247 L 60,247 Q 8,247 8,195 Z'" \
        -fill white \
        -draw "scale $s,$s path 'M 30,118 L 226,118 Q 214,158 178,162 L 78,162 Q 42,158 30,118 Z'" \
        -draw "scale $s,$s path 'M 104,160 L 154,160 L 142,222 L 118,222 Z'" \
        -draw "scale $s,$s path 'M 134,34 L 134,104 L 196,104 Z'" \
        -draw "scale $s,$s path 'M 122,50 L 122,104 L 76,104 Z'" \
        -strip "PNG32:$work/$size.png"
}

sizes=(16 24 32 48 64 256)
for n in "${sizes[@]}"; do
    render "$n"
done

# ImageMagick stores the 256 px image PNG-compressed inside the group, as Windows expects.
files=()
for n in "${sizes[@]}"; do files+=("$work/$n.png"); done
convert "${files[@]}" "$out"
identify "$out"
