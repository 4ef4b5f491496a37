#!/usr/bin/env bash
# Makes background.png, the 480 x 320 picture behind the setup window, and background@2x.png, the
# same picture drawn at twice the size, which Qt picks on every screen scaled above 100 %.
# Light everywhere the window puts black text (message 40..111, captions near 135 and 230..251),
# with the brand blue rgb(21,159,218) only as faint waves along the bottom edge and a soft glow top right.
# Needs ImageMagick 6 (Debian package imagemagick). Usage: resources/make-background.sh [output-folder]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$here}
w=480
h=320

# A closed path under a sine wave: baseline y0, amplitude a, wavelength l, phase p (radians).
wave() {
    awk -v w="$w" -v h="$h" -v y0="$1" -v a="$2" -v l="$3" -v p="$4" 'BEGIN {
        printf "path '\''M 0,%d", h
        for (x = 0; x <= w; x += 8)
            printf " L %d,%.1f", x, y0 + a * sin(2 * 3.14159265 * x / l + p)
        printf " L %d,%d Z'\''", w, h
    }'
}

# Every shape is drawn in the coordinates of the 480 x 320 window, scaled by $1.
render() {
    local s=$1 out=$2
    convert -size "$((w * s))x$((h * s))" gradient:'#ffffff-#edf4f9' \
        -fill 'rgba(21,159,218,0.05)' -stroke none -draw "scale $s,$s circle 470,-40 470,120" \
        -fill 'rgba(21,159,218,0.04)' -draw "scale $s,$s circle 470,-40 470,70" \
        -fill 'rgba(21,159,218,0.07)' -draw "scale $s,$s $(wave 288 10 520 0.6)" \
        -fill 'rgba(21,159,218,0.09)' -draw "scale $s,$s $(wave 298 8 380 2.4)" \
        -fill 'rgba(21,159,218,0.13)' -draw "scale $s,$s $(wave 308 5 300 4.1)" \
        -fill 'rgba(21,159,218,0.55)' -draw "scale $s,$s rectangle 0,317 $w,$h" \
        -alpha off -colors 192 -dither FloydSteinberg \
        -strip -define png:compression-level=9 "PNG8:$out"
    identify "$out"
}

render 1 "$folder/background.png"
render 2 "$folder/background@2x.png"
