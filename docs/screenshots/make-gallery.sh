#!/usr/bin/env bash
# Renders the real setup window into the PNG files of this folder: every state
# it shows, in English, the first window in each supported language,
# and the first window and the refusal on screens scaled from 125 % to 200 %.
# The views are the fit test's own (tests/tst_textfit.cpp), drawn offscreen
# with the tests' pinned fonts, which scripts/install-deps.sh installs.
#   docs/screenshots/make-gallery.sh [build folder, default build/]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath -m "${1:-$root/build}")
cd "$root"
[ -f "$build/CMakeCache.txt" ] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target tst_textfit

rendered=$(mktemp -d)
trap 'rm -rf "$rendered"' EXIT
# Windows gives a screen's scale as dots per inch: 96 at 100 %.
percents=(100 125 150 175 200)
scaled_views=(install-offer newer-version)
# Every view the fit test shows, in its order, from its rows' names
# ("TestTextFit textsFitAndHaveGlyphs en-US install-offer").
mapfile -t views < <(QT_QPA_PLATFORM=offscreen "$build/tests/tst_textfit" -datatags |
    awk '$2 == "textsFitAndHaveGlyphs" && $3 == "en-US" { print $4 }')
[ "${#views[@]}" -gt 0 ] || { echo "The fit test named no views." >&2; exit 1; }

# The pictures are wanted even when a text does not fit: they show where.
for percent in "${percents[@]}"; do
    QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$PWD/tests/data/fonts.conf" \
        QT_FONT_DPI=$((96 * percent / 100)) KEELVIEW_GALLERY="$rendered" \
        "$build/tests/tst_textfit" -silent ||
        echo "The fit test failed at $percent %; the pictures show it." >&2
done

gallery=docs/screenshots
rm -f "$gallery"/*.png
for view in "${views[@]}"; do
    cp "$rendered/en-US-$view.png" "$gallery"/
done
cp "$rendered"/*-install-offer.png "$gallery"/
for percent in "${percents[@]:1}"; do
    for view in "${scaled_views[@]}"; do
        cp "$rendered/en-US-$view-$percent.png" "$gallery"/
    done
done

{
    echo "# The setup window"
    echo
    echo "Made by \`make-gallery.sh\` from the real window, offscreen, with the"
    echo "tests' pinned fonts (DejaVu Sans, WenQuanYi Micro Hei)."
    echo
    echo "## Every state, in English"
    echo
    for view in "${views[@]}"; do
        echo "### $view"
        echo
        echo "![$view](en-US-$view.png)"
        echo
    done
    echo "## On scaled screens, in English"
    echo
    echo "The window grows as a whole with the screen's scale; each picture has the"
    echo "screen's own pixels."
    echo
    for percent in "${percents[@]:1}"; do
        for view in "${scaled_views[@]}"; do
            echo "### $view at $percent %"
            echo
            echo "![$view at $percent %](en-US-$view-$percent.png)"
            echo
        done
    done
    echo "## The first window in each language"
    echo
    for picture in "$gallery"/*-install-offer.png; do
        culture=$(basename "$picture" -install-offer.png)
        echo "### $culture"
        echo
        echo "![$culture]($culture-install-offer.png)"
        echo
    done
} >"$gallery/README.md"
echo "Gallery written to $gallery/"
