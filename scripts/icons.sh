#!/usr/bin/env bash
# Renders the program's pictures from their SVG sources (needs rsvg-convert, Debian package
# librsvg2-bin); the PNGs are kept in the repository, so that building needs no SVG renderer.
#   the program and document icon: resources/icons/hicolor/scalable/apps/KVFEdit.Document.svg
#     -> resources/icons/hicolor/<N>x<N>/apps/KVFEdit.Document.png
#   the toolbar's and menus' pictures at twice their size: resources/icons/src/<name>.svg
#     -> resources/icons/<name>@2x.png (the 16 x 16 pictures are the <name>.xpm beside them)
set -euo pipefail
cd "$(dirname "$0")/../resources/icons"
command -v rsvg-convert >/dev/null || { echo "missing rsvg-convert (Debian: librsvg2-bin)"; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" hicolor/scalable/apps/KVFEdit.Document.svg \
        -o "hicolor/${size}x${size}/apps/KVFEdit.Document.png"
done
for source in src/*.svg; do
    name="$(basename "$source" .svg)"
    rsvg-convert -w 32 -h 32 "$source" -o "$name@2x.png"
done
