#!/usr/bin/env bash
# The user's guide as built: one page whose every picture exists, each picture drawn by the
# program from its mask at twice the form's size, and the copies kept in docs/guide/pictures
# (which the repository's README and guide show) the same as what the program draws now.
set -euo pipefail
exe="$1"
srcdir="$2"
build="$(cd "$(dirname "$exe")" && pwd)"
root="$(cd "$srcdir/.." && pwd)"
guide="$build/guide"
fail() { echo "guide: $*"; exit 1; }
command -v compare >/dev/null || fail "missing compare (package: imagemagick)"

[ -f "$guide/index.html" ] || fail "no $guide/index.html: build the target guide"
pictures=$(grep -o '<img src="[^"]*"' "$guide/index.html" | sed 's/<img src="//; s/"$//')
[ -n "$pictures" ] || fail "the guide shows no picture"
for picture in $pictures; do
    [ -f "$guide/$picture" ] || fail "the guide shows $picture, which is not there"
done
# The mask's size in dialog units from its header: the picture is twice as many pixels, twice.
size_of() { sed -n 's/.*DIALOG[^0-9]*[0-9]*, *[0-9]*, *\([0-9]*\), *\([0-9]*\).*/\1 \2/p' "$1" | head -n1; }
read -r w h < <(size_of "$root/docs/guide/masks/customer.kvf")
[ "$(identify -format '%w %h' "$guide/pictures/customer.png")" = "$((w * 4)) $((h * 4))" ] \
    || fail "customer.png is $(identify -format '%w x %h' "$guide/pictures/customer.png"), not $((w * 4)) x $((h * 4))"
for built in "$guide"/pictures/*.png; do
    name=$(basename "$built")
    kept="$root/docs/guide/pictures/$name"
    [ -f "$kept" ] || fail "docs/guide/pictures/$name is missing: cmake --build build --target guide_pictures"
    differing=$(compare -metric AE -fuzz 10% "$kept" "$built" null: 2>&1 || true)
    [ "${differing%% *}" -le 50 ] 2>/dev/null \
        || fail "docs/guide/pictures/$name is not what the program draws ($differing pixels differ): cmake --build build --target guide_pictures"
done
echo "guide: $(echo "$pictures" | wc -w) pictures, all current"
