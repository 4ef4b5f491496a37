#!/usr/bin/env bash
# Renders the real setup window into the PNG files of this folder: every state
# it shows, in English, and the first window in each of the seventeen
# languages. The views are the fit test's own (tests/tst_textfit.cpp), drawn
# offscreen with the tests' pinned fonts.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/install-deps.sh
scripts/build.sh --target tst_textfit

rendered=$(mktemp -d)
trap 'rm -rf "$rendered"' EXIT
# The pictures are wanted even when a text does not fit: they show where.
QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE="$PWD/tests/data/fonts.conf" KEELVIEW_GALLERY="$rendered" \
    build/tests/tst_textfit -silent || echo "The fit test failed; the pictures show it." >&2

gallery=docs/screenshots
rm -f "$gallery"/*.png
cp "$rendered"/en-US-*.png "$gallery"/
cp "$rendered"/*-install-offer.png "$gallery"/

{
    echo "# The setup window"
    echo
    echo "Made by \`make-gallery.sh\` from the real window, offscreen, with the"
    echo "tests' pinned fonts (DejaVu Sans, WenQuanYi Micro Hei)."
    echo
    echo "## Every state, in English"
    echo
    for view in install-offer removal-offer upgrade-offer newer-version no-administrator \
        installing uninstalling upgrade-removing upgrade-removed installed removed failed; do
        echo "### $view"
        echo
        echo "![$view](en-US-$view.png)"
        echo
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
