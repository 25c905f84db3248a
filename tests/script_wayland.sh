#!/usr/bin/env bash
# End to end in a Wayland session: Debian's weston with XWayland, the editor started as a
# desktop starts it (WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE=wayland set, Qt's Wayland
# platform installed). It runs through XWayland there, since its toolbar needs window positions
# and stacking, which Wayland gives no program. Weston runs on its X11 backend inside Xvfb:
# on the headless backend it has no seat, so XWayland gets no keyboard (and crashes on
# xdotool's input). The keys are typed into weston's window, and reach the editor through the
# compositor, as a user's would.
# - an untouched start and exit leaves the stored window positions as they were;
# - the keyboard stays on the surface: Ctrl+L adds a label and the arrow keys move it, the
#   toolbar never holds the keyboard.
set -euo pipefail
exe="$1"

for tool in Xvfb weston Xwayland xdotool xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool (packages: xvfb, weston, xwayland, xdotool, x11-utils)"; exit 1; }
done

work="$(mktemp -d /tmp/kvf-wayland-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM DISPLAY
export XDG_SESSION_TYPE=wayland
ini="$XDG_CONFIG_HOME/Quenby/KVFEditor.ini"

xvfb="" compositor="" app=""
cleanup() {
    for pid in "$app" "$compositor" "$xvfb"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

step() { echo "wayland: $*"; }
fail() {
    echo "wayland: FAIL: $*"
    [ -f "$work/app.log" ] && { echo "--- editor log"; cat "$work/app.log"; }
    [ -f "$ini" ] && { echo "--- settings"; cat "$ini"; }
    echo "--- weston log"; tail -n 30 "$work/weston.log"
    exit 1
}
xdo() { xdotool "$@" 2>/dev/null; }
wait_until() { # seconds condition...
    local limit=$(( $1 * 20 )) i
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
running() { kill -0 "$app" 2>/dev/null; }
negate() { ! "$@"; }

# ---- The session -----------------------------------------------------------------------------
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1100x820x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
number=""
read -r -t 20 -u "$fd" number || true
exec {fd}<&-
[ -n "$number" ] || fail "Xvfb did not start"
screen=":$number"
export WAYLAND_DISPLAY="kvf-wayland-$$"
DISPLAY="$screen" weston --backend=x11-backend.so --width=1024 --height=768 --socket="$WAYLAND_DISPLAY" \
    --xwayland --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1; }
has_x_display() { [ -n "$(x_display)" ]; }
wait_until 20 has_x_display || fail "weston did not start with XWayland"
export DISPLAY="$(x_display)"
step "weston on $WAYLAND_DISPLAY (in Xvfb $screen), XWayland on $DISPLAY"
# The keys go to weston's window on the outer screen.
type_keys() { DISPLAY="$screen" xdotool key --delay 80 "$@" 2>/dev/null; }

write_layout() { # FormLeft FormTop FormWidth FormHeight ToolbarLeft ToolbarTop
    mkdir -p "$(dirname "$ini")"
    printf '[Layout]\nFormHeight=%s\nFormLeft=%s\nFormTop=%s\nFormWidth=%s\nToolbarLeft=%s\nToolbarTop=%s\n' \
        "$4" "$1" "$2" "$3" "$5" "$6" >"$ini"
}
layout_value() { sed -n "/^\[Layout\]/,/^\[/s/^$1=//p" "$ini"; }
positions() { echo "$(layout_value FormLeft) $(layout_value FormTop) $(layout_value ToolbarLeft) $(layout_value ToolbarTop)"; }

# Starts the editor in the session and waits for its windows on XWayland.
start_editor() { # caption [argument]
    local caption="$1"
    shift
    "$exe" "$@" >"$work/app.log" 2>&1 &
    app=$!
    main=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$app" --name "^$caption\$" 2>/dev/null | head -n1 || true)
    [ -n "$main" ] || fail "the main window \"$caption\" did not appear on XWayland"
    tool=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$app" --name '^Brixon KVF Editor$' 2>/dev/null | head -n1 || true)
    [ -n "$tool" ] || fail "the toolbar did not appear"
    sleep 1
}
exit_editor() {
    local try
    for try in 1 2; do
        type_keys alt+f
        sleep 0.4
        type_keys x
        wait_until 10 negate running && break
    done
    running && fail "the editor did not end after File, Exit"
    wait "$app" 2>/dev/null || true
    app=""
}
# The window XWayland gives the keys to, or the one weston's window manager names active.
toolbar_has_keyboard() {
    [ "$(xdo getwindowfocus)" = "$tool" ] || xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$tool")\$"
}

step "an untouched start and exit"
write_layout 137 91 420 300 260 430
start_editor 'New KVF'
toolbar_has_keyboard && fail "the toolbar holds the keyboard after the start"
exit_editor
[ "$(positions)" = "137 91 260 430" ] || fail "stored positions are \"$(positions)\", not \"137 91 260 430\""

step "the arrow keys move an added label"
mask="$work/mask.kvf"
printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\nCAPTION "Keys"\r\nBEGIN\r\nEND\r\n' >"$mask"
# The left and top of the mask's label, in the file's units.
label_place() { grep -a LTEXT "$mask" | tr -d '\r' | sed 's/.*ID_STATIC, *\([-0-9]*\), *\([-0-9]*\),.*/\1 \2/'; }
saved() { type_keys ctrl+s; sleep 0.5; }
start_editor 'Keys' "$mask"
toolbar_has_keyboard && fail "the toolbar holds the keyboard after the start"
type_keys ctrl+l
sleep 0.5
saved
read -r left top < <(label_place) || fail "no label was added: $(cat "$mask")"
toolbar_has_keyboard && fail "the toolbar holds the keyboard"
# A raster step (4 pixels, 2 units) for each key.
type_keys Right Right Down
sleep 0.3
saved
exit_editor
[ "$(label_place)" = "$((left + 4)) $((top + 2))" ] \
    || fail "the label is at $(label_place) after Right, Right, Down from $left $top"
step "ok"
