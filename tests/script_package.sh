#!/usr/bin/env bash
# The Debian package, as an installer sees it: builds it from the build tree with cpack,
# unpacks it into a temporary root with dpkg -x, checks that the program, the desktop entry,
# the MIME package, the icon, the manual page, the metainfo, the copyright file and the
# changelog stand under /usr and fit together, that the unpacked program runs, and that the
# control data names the Qt libraries the program links against. Debian's own checkers judge
# what it built: lintian the package (no error, no warning), appstreamcli the metainfo and
# desktop-file-validate the desktop entry.
set -euo pipefail
exe="$1"
srcdir="$2"
build="$(cd "$(dirname "$exe")" && pwd)"
root_src="$(cd "$srcdir/.." && pwd)"

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file objdump lintian appstreamcli desktop-file-validate \
    update-mime-database man; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool (packages: cmake, dpkg-dev, file, binutils, lintian, appstream, desktop-file-utils,"
        echo "shared-mime-info, man-db)"
        exit 1
    }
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
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
[ -n "$(entry GenericName)" ] && [ -n "$(entry Keywords)" ] || fail "the desktop entry has no GenericName or no Keywords"
# The MIME type is a kind of text, so that file managers offer text editors too: as the
# desktop's own database takes it.
cp -r "$r/usr/share/mime" "$work/mime"
update-mime-database "$work/mime" >"$work/mime.log" 2>&1 || { cat "$work/mime.log"; fail "update-mime-database refuses the MIME package"; }
grep -qx "$mime_type text/plain" "$work/mime/subclasses" || fail "$mime_type is not a kind of text/plain"

# The unpacked program runs and reads a mask.
[ "$("$r/usr/bin/kvfedit" --version)" = "$("$exe" --version)" ] || fail "the packaged program says another version"
"$r/usr/bin/kvfedit" --check "$srcdir/fixtures/example.kvf" || fail "the packaged program cannot read the example"

# ---- The manual page ------------------------------------------------------------------------
page="$r/usr/share/man/man1/kvfedit.1.gz"
[ -f "$page" ] || fail "no /usr/share/man/man1/kvfedit.1.gz"
file "$page" | grep -q "gzip compressed data, max compression" || fail "the manual page is not gzip -9: $(file "$page")"
if ! man_warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) \
    || [ -n "$man_warnings" ]; then
    fail "the manual page does not format cleanly: $man_warnings"
fi
# Its synopsis names the very options the packaged program's --help names, no more and no fewer.
options_of() { grep -o -- '--[a-z][a-z-]*' | sort -u | tr '\n' ' '; }
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" >"$work/page.txt" 2>/dev/null || fail "man cannot show the manual page"
synopsis=$(sed -n '/^SYNOPSIS/,/^DESCRIPTION/p' "$work/page.txt")
[ -n "$synopsis" ] || fail "the manual page has no SYNOPSIS"
help_options=$("$r/usr/bin/kvfedit" --help | options_of)
[ "$(echo "$synopsis" | options_of)" = "$help_options" ] \
    || fail "the manual page's synopsis names $(echo "$synopsis" | options_of), --help names $help_options"
tail -n1 "$work/page.txt" | grep -q "^KVF Editor $version " || fail "the manual page is not of version $version"

# ---- The metainfo ---------------------------------------------------------------------------
metainfo="$r/usr/share/metainfo/$app_id.metainfo.xml"
[ -f "$metainfo" ] || fail "no /usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo is not valid"
# Together with the desktop entry it launches, as a software centre reads the installed files.
appstreamcli validate-tree --no-net "$r" || fail "the metainfo and the desktop entry do not fit together"
tag() { sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$metainfo" | head -n1; }
[ "$(tag id)" = "$app_id" ] || fail "the metainfo's id is $(tag id), its file and the desktop entry say $app_id"
[ "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")" = "$app_id.desktop" ] \
    || fail "the metainfo does not launch $app_id.desktop"
[ "$(tag binary)" = "kvfedit" ] || fail "the metainfo provides the binary $(tag binary)"
[ "$(tag mediatype)" = "$mime_type" ] || fail "the metainfo provides the media type $(tag mediatype)"

# ---- The copyright file and the changelog ---------------------------------------------------
doc="$r/usr/share/doc/kvfedit"
[ -f "$doc/copyright" ] || fail "no /usr/share/doc/kvfedit/copyright"
head -n1 "$doc/copyright" | grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    || fail "the copyright file is not in the machine-readable format"
[ -f "$doc/changelog.gz" ] || fail "no /usr/share/doc/kvfedit/changelog.gz"
zcat "$doc/changelog.gz" >"$work/changelog"
changelog() { dpkg-parsechangelog -l "$work/changelog" -S "$1"; }
# The latest entry of the changelog and the latest release of the metainfo are this version,
# of one day.
[ "$(changelog Version)" = "$version" ] \
    || fail "the changelog's latest entry is $(changelog Version), not $version: add one (resources/install/deb/changelog.in)"
release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
[ "$(echo "$release" | sed -n 's/.*version="\([^"]*\)".*/\1/p')" = "$version" ] \
    || fail "the metainfo's latest release is not $version: $release"
[ "$(echo "$release" | sed -n 's/.*date="\([^"]*\)".*/\1/p')" = "$(date -u -d "$(changelog Date)" +%F)" ] \
    || fail "the metainfo's latest release ($release) and the changelog's ($(changelog Date)) are not of one day"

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

# ---- lintian --------------------------------------------------------------------------------
# Every tag it gives is printed (its informational ones too); an error or a warning fails the
# package, and so does lintian failing to run.
lintian_status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || lintian_status=$?
grep -v '^running with root privileges is not recommended!$' "$work/lintian.log" || true
if [ "$lintian_status" != 0 ] || grep -Eq '^[EW]: ' "$work/lintian.log"; then
    fail "lintian finds errors or warnings (status $lintian_status)"
fi
echo "package: $(basename "$deb") passed"
