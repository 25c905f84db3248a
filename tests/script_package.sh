#!/usr/bin/env bash
# The Debian package, as an installer sees it: builds it from the build tree with cpack,
# unpacks it into a temporary root with dpkg -x, checks that the program, the desktop entry,
# the MIME package and the icon stand under /usr and fit together, that the unpacked program
# runs, and that the control data names the Qt libraries the program links against.
set -euo pipefail
exe="$1"
srcdir="$2"
build="$(cd "$(dirname "$exe")" && pwd)"
root_src="$(cd "$srcdir/.." && pwd)"

for tool in cpack dpkg-deb dpkg-shlibdeps file objdump; do
    command -v "$tool" >/dev/null || { echo "missing $tool (packages: cmake, dpkg-dev, file, binutils)"; exit 1; }
done

work="$(mktemp -d /tmp/kvf-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package: $*"; exit 1; }

version="$("$exe" --version | awk '{print $NF}')"
arch="$(dpkg --print-architecture)"
echo "package: building kvfedit $version for $arch"
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack failed"
fi
deb="$work/out/kvfedit_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$work/out"; fail "no $(basename "$deb")"; }

# ---- The files ------------------------------------------------------------------------------
dpkg -x "$deb" "$work/root"
r="$work/root"
outside=$(cd "$r" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ -x "$r/usr/bin/kvfedit" ] || fail "no /usr/bin/kvfedit"
# One desktop entry, named after the program's AppStream id (reverse DNS).
entries=$(ls "$r/usr/share/applications" 2>/dev/null || true)
[ -n "$entries" ] && [ "$(echo "$entries" | wc -l)" = 1 ] || fail "not one desktop entry: ${entries:-none}"
app_id="${entries%.desktop}"
echo "$app_id" | grep -Eq '^[a-z][a-z0-9-]*(\.[A-Za-z_][A-Za-z0-9_-]*){2,}$' \
    || fail "the desktop entry $entries is not named after a reverse-DNS id"
for pair in \
    "usr/share/applications/$app_id.desktop:resources/install/$app_id.desktop" \
    "usr/share/mime/packages/kvfedit-mime.xml:resources/install/kvfedit-mime.xml" \
    $(cd "$root_src/resources/icons" && find hicolor -type f -printf "usr/share/icons/%p:resources/icons/%p\n"); do
    installed="${pair%%:*}"
    source="${pair#*:}"
    [ -f "$r/$installed" ] || fail "no /$installed"
    cmp -s "$r/$installed" "$root_src/$source" || fail "/$installed differs from $source"
done
file "$r/usr/bin/kvfedit" | grep -q "ELF.*stripped" && ! file "$r/usr/bin/kvfedit" | grep -q "not stripped" \
    || fail "the program is not a stripped executable: $(file "$r/usr/bin/kvfedit")"

# The desktop entry starts the packaged program with the file, shows the packaged icon and
# claims the type the MIME package defines.
desktop="$r/usr/share/applications/$app_id.desktop"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec | awk '{print $1}')" = "kvfedit" ] || fail "Exec is not the packaged program: $(entry Exec)"
# The icon comes as a scalable picture and at the usual sizes, each as big as its folder says.
for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
    icon=$(ls "$r/usr/share/icons/hicolor/$size/apps/$(entry Icon)".* 2>/dev/null | head -n1)
    [ -n "$icon" ] || fail "Icon $(entry Icon) is not packaged in $size"
    case $size in
    scalable) file "$icon" | grep -q "SVG" || fail "$icon is not an SVG picture: $(file "$icon")" ;;
    *) file "$icon" | grep -q "PNG image data, ${size/x/ x }" || fail "$icon is not $size: $(file "$icon")" ;;
    esac
done
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$r/usr/share/mime/packages/kvfedit-mime.xml")
[ "$(entry MimeType)" = "$mime_type;" ] || fail "MimeType $(entry MimeType) is not $mime_type"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
fi
[ -n "$(entry GenericName)" ] && [ -n "$(entry Keywords)" ] || fail "the desktop entry has no GenericName or no Keywords"

# The unpacked program runs and reads a mask.
[ "$("$r/usr/bin/kvfedit" --version)" = "$("$exe" --version)" ] || fail "the packaged program says another version"
"$r/usr/bin/kvfedit" --check "$srcdir/fixtures/example.kvf" || fail "the packaged program cannot read the example"

# ---- The control data -----------------------------------------------------------------------
info="$(dpkg-deb -I "$deb")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "kvfedit" ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is $(field Architecture)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] && [ -n "$(field Section)" ] \
    || fail "Maintainer, Description or Section missing"
depends="$(field Depends)"
echo "package: Depends: $depends"
# Every Qt library the program links against is named, by the package that holds it.
qt_libs=$(objdump -p "$r/usr/bin/kvfedit" | awk '$1 == "NEEDED" && $2 ~ /^libQt6/ {print $2}')
[ -n "$qt_libs" ] || fail "the program links against no Qt library?"
for lib in $qt_libs; do
    owner=$(dpkg -S "*/$lib" 2>/dev/null | head -n1 | cut -d: -f1)
    [ -n "$owner" ] || fail "no package holds $lib"
    echo "$depends" | grep -Eq "(^|, )$owner( |,|$)" || fail "Depends does not name $owner (for $lib)"
done
for needed in libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins; do
    echo "$depends" | grep -Eq "(^|, )$needed( |,|$)" || fail "Depends does not name $needed"
done
# The desktop's MIME and desktop-file databases are brought up to date on install and removal.
triggers="$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./triggers)"
for folder in /usr/share/mime/packages /usr/share/applications; do
    echo "$triggers" | grep -Eq "^activate(-noawait)? $folder\$" || fail "no trigger for $folder"
done
echo "$info" | grep -q " triggers" || fail "dpkg-deb -I lists no triggers file"
echo "package: $(basename "$deb") passed"
