#!/usr/bin/env bash
# End to end in a Wayland session: Debian's weston with XWayland, the editor started as a
# desktop starts it (WAYLAND_DISPLAY, DISPLAY and XDG_SESSION_TYPE=wayland set, Qt's Wayland
# platform installed). It runs through XWayland there, since its toolbar needs window positions
# and stacking, which Wayland gives no program. Weston runs on its X11 backend inside Xvfb:
# on the headless backend it has no seat, so XWayland gets no keyboard (and crashes on
# xdotool's input). The keys are typed into weston's window, and reach the editor through the
# compositor, as a user's would.
# - an untouched start and exit leaves the stored window positions as they were;
# - weston places the toolbar as it likes and takes no move: the toolbar then lies inside the
#   main window (no window of its own, its title strip drawn in the main window), where no title
#   bar and no dialog is under it;
# - the keyboard stays on the surface: Ctrl+L adds a label and the arrow keys move it;
# - on Wayland itself (QT_QPA_PLATFORM=wayland) the program makes one window, the main window,
#   with the toolbar inside it (the protocol's own log, WAYLAND_DEBUG, and a screenshot).
set -euo pipefail
exe="$1"
srcdir="$2"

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
# wait_until, negate, viewable, file_state, save_with, menu_item
source "$srcdir/e2e_waits.sh"
running() { kill -0 "$app" 2>/dev/null; }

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

# Starts the editor in the session and waits for its main window on XWayland, with the toolbar
# inside it.
start_editor() { # caption [argument]
    local caption="$1"
    shift
    "$exe" "$@" >"$work/app.log" 2>&1 &
    app=$!
    main=$(window_named 20 "^$caption\$" "$app" || true)
    [ -n "$main" ] || fail "the main window \"$caption\" did not appear on XWayland"
    wait_until 10 negate toolbar_window || fail "the toolbar still has a window of its own"
    wait_until 10 toolbar_drawn_in "$main" || fail "the toolbar is not drawn inside the main window"
}
toolbar_window() { xdotool search --all --onlyvisible --pid "$app" --name '^Brixon KVF Editor$' >/dev/null 2>&1; }
# The toolbar's title strip, in the title colour, in a picture of the window: a run of at least
# 150 pixels of one row.
toolbar_drawn_in() { # window
    import -display "$DISPLAY" -window "$1" "$work/window.png" 2>/dev/null || return 1
    strip_in "$work/window.png"
}
strip_in() { # picture
    convert "$1" -fill black -fuzz 8% +opaque '#308cc6' -fill white -opaque '#308cc6' \
        -morphology Erode rectangle:150x1 -format '%[fx:maxima.r]' info: 2>/dev/null | grep -q '^1'
}
exit_editor() {
    local try
    for try in 1 2; do
        menu_item alt+f x type_keys || continue
        wait_until 10 negate running && break
    done
    running && fail "the editor did not end after File, Exit"
    wait "$app" 2>/dev/null || true
    app=""
}
step "an untouched start and exit"
write_layout 137 91 420 300 260 430
start_editor 'New KVF'
step "a dialog over the main window"
type_keys shift+F10
dialog=$(window_named 10 '^Form properties$' "$app" || true)
[ -n "$dialog" ] || fail "Form properties did not appear"
toolbar_window && fail "the toolbar came back as a window of its own"
type_keys alt+c
wait_until 10 negate viewable "$dialog" || fail "Form properties did not close"
exit_editor
[ "$(positions)" = "137 91 260 430" ] || fail "stored positions are \"$(positions)\", not \"137 91 260 430\""

step "the arrow keys move an added label"
mask="$work/mask.kvf"
printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150\r\nCAPTION "Keys"\r\nBEGIN\r\nEND\r\n' >"$mask"
# The left and top of the mask's label, in the file's units.
label_place() { grep -a LTEXT "$mask" | tr -d '\r' | sed 's/.*ID_STATIC, *\([-0-9]*\), *\([-0-9]*\),.*/\1 \2/'; }
# Ctrl+S, and the wait for the file to change.
saved() { save_with ctrl+s "$mask" type_keys || fail "Ctrl+S did not write the mask"; }
start_editor 'Keys' "$mask"
type_keys ctrl+l
saved
read -r left top < <(label_place) || fail "no label was added: $(cat "$mask")"
# A raster step (4 pixels, 2 units) for each key.
type_keys Right Right Down
saved
exit_editor
[ "$(label_place)" = "$((left + 4)) $((top + 2))" ] \
    || fail "the label is at $(label_place) after Right, Right, Down from $left $top"

step "on Wayland itself: one window, the toolbar inside it"
WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland "$exe" >"$work/app.log" 2>"$work/wayland.log" &
app=$!
shown() { grep -q 'xdg_toplevel@[0-9]*\.configure' "$work/wayland.log"; }
wait_until 20 shown || fail "the main window did not appear on Wayland"
# Once the toolbar is drawn, every window it could have had is made.
toolbar_on_screen() { DISPLAY="$screen" import -window root "$work/screen.png" 2>/dev/null && strip_in "$work/screen.png"; }
wait_until 20 toolbar_on_screen || fail "no toolbar is drawn on the screen"
toplevels=$(grep -c 'xdg_surface@[0-9]*\.get_toplevel' "$work/wayland.log" || true)
[ "$toplevels" = 1 ] || fail "the program made $toplevels windows on Wayland, not its main window alone"
kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
app=""
step "ok"
