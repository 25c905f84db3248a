#!/usr/bin/env bash
# Installs the Debian packages a task needs when some are missing, then configures and builds
# into build/.
#
#   scripts/setup.sh [editor]   what the editor needs to build and run; builds the editor only
#   scripts/setup.sh tests      also the test tools; builds everything
set -euo pipefail
cd "$(dirname "$0")/.."

# The compiler, CMake, Qt with its build tools, the OpenGL headers Qt's CMake files ask for, Qt's
# SVG module (pictures of a mask as drawings), Qt's translation tools (lupdate, lrelease and their
# CMake files) and Qt's own translations.
editor_packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-tools-dev
    qt6-l10n-tools qt6-translations-l10n)
# clang and its sanitizer runtime for the fuzz run; an X server, a window manager, input and
# clipboard tools and a screenshot tool for the end-to-end runs; a Wayland compositor with
# XWayland, and Qt's Wayland platform (which the editor must not pick while an X server is
# there), for the run in a Wayland session; dpkg-dev and file for the Debian package and its
# dependency list, and the checkers of what it holds: lintian, appstream (appstreamcli, for the
# metainfo), desktop-file-utils (desktop-file-validate), shared-mime-info (the MIME database)
# and man-db (the manual page).
test_packages=(clang libclang-rt-14-dev xvfb openbox xdotool x11-utils xclip imagemagick weston xwayland qt6-wayland
    dpkg-dev file lintian appstream desktop-file-utils shared-mime-info man-db
    qt6-tools-dev libqt6opengl6-dev)
# (Qt's form loader and OpenGL widgets: the benchmarks are built with the tests, so that a change
# that breaks them is seen; bench/run.sh runs them.)
# The accessibility bus (at-spi2-core's bus launcher and registry), a D-Bus session for it
# (dbus-run-session), pgrep (procps), and an AT-SPI client for Debian's python3 (pyatspi), for
# the run that reads the editor as a screen reader does.
test_packages+=(at-spi2-core dbus procps python3-pyatspi)

mode="${1:-editor}"
case "$mode" in
editor)
    packages=("${editor_packages[@]}")
    # The program and its user's guide (whose pictures the program draws).
    targets=(--target kvfedit --target guide)
    configure=()
    what="the editor"
    ;;
tests)
    packages=("${editor_packages[@]}" "${test_packages[@]}")
    targets=()
    configure=(-DKVF_BUILD_TESTS=ON -DKVF_BUILD_BENCH=ON)
    what="the editor, every test program and the benchmarks"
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
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${configure[@]}" ${KVF_CMAKE_ARGS:-} >/dev/null
echo "setup: building $what"
cmake --build build -j"$(nproc)" "${targets[@]}"
