#!/usr/bin/env bash
# Installs the Debian packages a task needs when some are missing, then configures and builds
# into build/.
#
#   scripts/setup.sh [editor]   what the editor needs to build and run; builds the editor only
#   scripts/setup.sh tests      also the test tools; builds everything
set -euo pipefail
cd "$(dirname "$0")/.."

# The compiler, CMake, Qt with its build tools, the OpenGL headers Qt's CMake files ask for, Qt's
# translation tools (lupdate, lrelease and their CMake files) and Qt's own translations.
editor_packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n)
# clang and its sanitizer runtime for the fuzz run; an X server, a window manager, input and
# clipboard tools and a screenshot tool for the end-to-end runs; a Wayland compositor with
# XWayland, and Qt's Wayland platform (which the editor must not pick while an X server is
# there), for the run in a Wayland session; dpkg-dev and file for the Debian package and its
# dependency list, and the checkers of what it holds: lintian, appstream (appstreamcli, for the
# metainfo), desktop-file-utils (desktop-file-validate), shared-mime-info (the MIME database)
# and man-db (the manual page).
test_packages=(clang libclang-rt-14-dev xvfb openbox xdotool x11-utils xclip imagemagick weston xwayland qt6-wayland
    dpkg-dev file lintian appstream desktop-file-utils shared-mime-info man-db)

mode="${1:-editor}"
case "$mode" in
editor)
    packages=("${editor_packages[@]}")
    targets=(--target kvfedit)
    what="the editor"
    ;;
tests)
    packages=("${editor_packages[@]}" "${test_packages[@]}")
    targets=()
    what="the editor and every test program"
    ;;
*)
    echo "usage: $0 [editor|tests]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${#missing[@]} Debian packages with apt-get (a few minutes on a fresh machine): ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    export DEBIAN_FRONTEND=noninteractive
    echo "setup: reading the package lists"
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

echo "setup: configuring build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KVF_CMAKE_ARGS:-} >/dev/null
echo "setup: building $what"
cmake --build build -j"$(nproc)" "${targets[@]}"
