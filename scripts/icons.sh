#!/usr/bin/env bash
# Renders the program's pictures from their SVG sources (needs rsvg-convert, Debian package
# librsvg2-bin); the PNGs are kept in the repository, so that building needs no SVG renderer.
#   the program and document icon: resources/icons/hicolor/scalable/apps/KVFEdit.Document.svg
#     -> resources/icons/hicolor/<N>x<N>/apps/KVFEdit.Document.png
#   the toolbar's and menus' pictures at twice their size: resources/icons/src/<name>.svg
#     -> resources/icons/<name>@2x.png (the 16 x 16 pictures are the <name>.xpm beside them)
#   the same pictures for a dark palette, where dark line art would vanish into the button:
#     resources/icons/<name>.xpm and src/<name>.svg -> resources/icons/dark/<name>.xpm and
#     dark/<name>@2x.png, for each picture whose sources give colours for a dark background.
#     An XPM gives them after a colour of its table, as a comment:
#       "b c #000080", /* dark #A8B8FF */
#     an SVG right after the fill or stroke that changes:
#       fill="#000" data-dark-fill="#e0e0e0"
#     Every other colour stays. Pictures without such colours are shown as they are.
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

xpm_dark='/\* dark #[0-9A-Fa-f]{6} \*/'
svg_dark='data-dark-(fill|stroke)='
mkdir -p dark
rm -f dark/*.xpm dark/*.png
for source in src/*.svg; do
    name="$(basename "$source" .svg)"
    grep -Eq "$xpm_dark" "$name.xpm" || grep -Eq "$svg_dark" "$source" || continue
    {
        head -n 1 "$name.xpm"
        echo "/* Made by scripts/icons.sh from ../$name.xpm with its colours for a dark background. */"
        tail -n +2 "$name.xpm" |
            sed -E 's|^("[^"] c )#[0-9A-Fa-f]{6}(",) /\* dark (#[0-9A-Fa-f]{6}) \*/$|\1\3\2|'
    } >"dark/$name.xpm"
    if grep -q '/\* dark' "dark/$name.xpm"; then
        echo "$name.xpm: a colour for a dark background stands where it cannot be read" >&2
        exit 1
    fi
    dark_svg="$(sed -E 's/ (fill|stroke)="[^"]*" data-dark-\1="([^"]*)"/ \1="\2"/g' "$source")"
    if grep -q 'data-dark-' <<<"$dark_svg"; then
        echo "$source: data-dark-fill or data-dark-stroke does not follow its fill or stroke" >&2
        exit 1
    fi
    rsvg-convert -w 32 -h 32 -o "dark/$name@2x.png" <<<"$dark_svg"
done
