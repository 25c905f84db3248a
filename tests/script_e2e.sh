#!/usr/bin/env bash
# End to end, as a person would: the real editor in a real X window (Xvfb), driven by
# xdotool. Adds a label, a field and a frame with the shortcuts, drags two of them, renames
# the label in its properties dialog, saves through the real file dialog, exits, and compares
# the file with the expected bytes. Takes a screenshot on the way.
set -euo pipefail
exe="$1"
srcdir="$2"

for tool in Xvfb xdotool import; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work="$(mktemp -d /tmp/kvf-e2e-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM

display=""
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display"; exit 1; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

step() { echo "e2e: $*"; }
pause() { sleep "${1:-0.4}"; }
xdo() { xdotool "$@" 2>/dev/null; }

"$exe" >"$work/app.log" 2>&1 &
app=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^New KVF$' 2>/dev/null | head -n1)
[ -n "$main" ] || { echo "the main window did not appear"; cat "$work/app.log"; exit 1; }
step "main window $main"
xdo windowfocus --sync "$main"
pause 1

# The window stands at 100, 100 (the defaults of a first run); the menu bar is about 20
# pixels high, so surface y = window y + 20 give or take a few pixels; every press below lands
# well inside its item whatever the exact height.
eval "$(xdotool getwindowgeometry --shell "$main")"
ox=$X
oy=$((Y + 20))

step "add a label, a field and a frame"
xdo key ctrl+l
pause 0.2
xdo key ctrl+f
pause 0.2
xdo key ctrl+r
pause 0.5

drag() { # x y dx dy, in surface coordinates
    xdo mousemove $((ox + $1)) $((oy + $2))
    pause 0.2
    xdo mousedown 1
    pause 0.2
    xdo mousemove $((ox + $1 + $3 / 2)) $((oy + $2 + $4 / 2))
    pause 0.2
    xdo mousemove $((ox + $1 + $3)) $((oy + $2 + $4))
    pause 0.2
    xdo mouseup 1
    pause 0.3
}

step "drag the field out of the way, then the label"
drag 50 18 100 80   # the field (8, 8) goes to 108, 88
drag 20 18 40 40    # the label (8, 8) goes to 48, 48

step "rename the label in its properties dialog"
xdo mousemove $((ox + 60)) $((oy + 58))
pause 0.2
xdo click 3
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Label properties$' 2>/dev/null | head -n1)
xdo windowfocus --sync "$dialog"
pause 0.5
xdo key Tab Tab Tab Tab ctrl+a
xdo type --delay 30 "Street"
pause 0.2
xdo key alt+o
pause 0.5

step "save as through the file dialog"
target="$work/mask.kvf"
xdo windowfocus --sync "$main"
pause 0.3
xdo key alt+f
pause 0.4
xdo key a
filedialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'Save' 2>/dev/null | head -n1)
xdo windowfocus --sync "$filedialog"
pause 0.5
xdo key ctrl+a
xdo type --delay 20 "$work/mask"
xdo key Return
pause 0.8

step "open the example mask through the file dialog and select its read-only field"
xdo windowfocus --sync "$main"
pause 0.3
xdo key ctrl+o
opendialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Open' 2>/dev/null | head -n1)
xdo windowfocus --sync "$opendialog"
pause 0.5
xdo key ctrl+a
xdo type --delay 20 "$(cd "$srcdir/.." && pwd)/docs/example.kvf"
xdo key Return
pause 0.8
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Customer$' 2>/dev/null | head -n1)
[ -n "$main" ] || { echo "the example mask did not open"; exit 1; }
xdo mousemove $((ox + 140)) $((oy + 105)) click 1
xdo mousemove $((ox + 300)) $((oy + 230))
pause 0.5

step "screenshot of the editor with its floating toolbar"
shot="$(dirname "$exe")/screenshot.png"
import -window root -crop 440x360+$((ox - 20))+$((oy - 30)) -strip "$shot"
# The picture of the README is this one.
cp "$shot" "$srcdir/../docs/screenshot.png"

step "exit"
xdo windowfocus --sync "$main"
pause 0.3
xdo key alt+f
pause 0.4
xdo key x
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
    echo "the editor did not end after File, Exit"; exit 1
fi
app=""

expected="$work/expected.kvf"
printf '%s\r\n' \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "New KVF"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  GROUPBOX  "Frame",ID_STATIC,4,4,76,38' \
    '  EDITTEXT  NAME,54,44,50,10' \
    '  LTEXT     "Street",ID_STATIC,24,24,38,10' \
    'END' >"$expected"
if ! cmp -s "$expected" "$target"; then
    echo "written file differs from the expected bytes"
    echo "--- expected"; cat -A "$expected"
    echo "--- written"; [ -f "$target" ] && cat -A "$target" || echo "(no file)"
    echo "--- log"; cat "$work/app.log"
    exit 1
fi
step "ok"
