#!/usr/bin/env bash
# End to end through a real AT-SPI client, as a screen reader reads the editor: each pass has an
# X server of its own (Xvfb), a private D-Bus session (dbus-run-session) in which the
# accessibility bus comes up as a desktop starts it (at-spi2-core's bus launcher; the registry
# is started by the bus when the editor registers), the editor with Qt's AT-SPI bridge on, and
# tests/atspi_client.py, which reads the tree with pyatspi and drives the keys with xdotool (see
# there for what it checks). Under openbox, then without a window manager.
set -euo pipefail
exe="$1"
srcdir="$2"
# Debian's Python, which has pyatspi (another python3 may come first on PATH).
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

step() { echo "atspi: $*"; }

# wait_until, stop (found beside this script: a pass inside its session has other arguments)
source "$(dirname "${BASH_SOURCE[0]}")/e2e_waits.sh"

# ---- Inside the D-Bus session of one pass: script_atspi.sh --session EXE SRCDIR WORK WM ----
if [ "${1:-}" = "--session" ]; then
    exe="$2" srcdir="$3" work="$4" wm="$5"
    bus="" app=""
    # The launcher's own bus ends with the launcher; the registry with that bus.
    trap 'stop "$app"; stop $(pgrep -P "$bus" 2>/dev/null) "$bus"' EXIT
    session_has() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            "string:$1" 2>/dev/null | grep -q 'boolean true'
    }
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    bus=$!
    # Asked before the launcher owns its name, the session bus would start a second one.
    wait_until 20 session_has org.a11y.Bus || { cat "$work/launcher.log"; echo "atspi: the accessibility bus did not start"; exit 1; }
    wait_until 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || { echo "atspi: the accessibility bus has no address"; exit 1; }
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$exe" "$work/address.kvf" >"$work/app.log" 2>&1 &
    app=$!
    if ! timeout 120 "$python" "$srcdir/atspi_client.py" "$app" Address "$wm"; then
        echo "--- editor log"; cat "$work/app.log"
        exit 1
    fi
    exit 0
fi

# ---- One pass for each window manager ----
for tool in Xvfb xdotool xprop openbox dbus-run-session dbus-send pgrep "$launcher" "$python"; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "missing pyatspi for $python (Debian: python3-pyatspi)"; exit 1; }

work="$(mktemp -d /tmp/kvf-atspi-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

xvfb="" wm=""
trap 'stop "$wm" "$xvfb"; rm -rf "$work"' EXIT

# A mask whose labels have access keys, one with a literal "&&", two labels of one key, and a
# frame.
printf '%s\r\n' \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "Address"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  LTEXT     "&Country:",ID_STATIC,10,10,40,10' \
    '  EDITTEXT  COUNTRY,54,10,50,10' \
    '  LTEXT     "&City:",ID_STATIC,10,26,40,10' \
    '  EDITTEXT  CITY,54,26,50,10' \
    '  LTEXT     "&Zip && code",ID_STATIC,10,42,40,10' \
    '  EDITTEXT  ZIP,54,42,50,10' \
    '  GROUPBOX  "&Address",ID_STATIC,4,2,110,54' \
    'END' >"$work/address.kvf"

start_display() {
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local number=""
    read -r -t 20 -u "$fd" number || true
    exec {fd}<&-
    [ -n "$number" ] || { cat "$work/xvfb.log"; echo "atspi: Xvfb did not start"; exit 1; }
    export DISPLAY=":$number"
    wait_until 10 xdotool getmouselocation >/dev/null 2>&1 || { echo "atspi: the display $DISPLAY does not answer"; exit 1; }
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

pass() { # openbox|none
    step "pass with window manager: $1"
    start_display
    if [ "$1" = openbox ]; then
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
        wm=$!
        wait_until 20 wm_running || { cat "$work/openbox.log"; echo "atspi: openbox did not start"; exit 1; }
    fi
    if ! dbus-run-session -- bash "$0" --session "$exe" "$srcdir" "$work" "$1" 2>"$work/session.log"; then
        echo "--- session log"; cat "$work/session.log"
        exit 1
    fi
    stop "$wm" "$xvfb"
    wm="" xvfb=""
}

pass openbox
pass none
step "ok"
