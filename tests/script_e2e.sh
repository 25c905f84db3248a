#!/usr/bin/env bash
# End to end, as a person would: the real editor in a real X window (Xvfb), driven by
# xdotool. Adds a label, a field and a frame with the shortcuts, drags two of them, renames
# the label in its properties dialog, saves through the real file dialog, exits, and compares
# the file with the expected bytes. Takes a screenshot on the way.
set -euo pipefail
exe="$1"
srcdir="$2"

source "$srcdir/e2e_lib.sh"
command -v import >/dev/null || { echo "missing import"; exit 1; }

start_editor "New KVF"

step "add a label, a field and a frame"
xdo key ctrl+l
pause 0.2
xdo key ctrl+f
pause 0.2
xdo key ctrl+r
pause 0.5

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
save_as "$work/mask"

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

step "show the order badges; screenshot of the editor with the raster, the badges and the readout"
xdo key alt+v
pause 0.4
xdo key o
pause 0.5
shot="$(dirname "$exe")/screenshot.png"
import -window root -crop 600x360+$((ox - 20))+$((oy - 30)) -strip "$shot"

step "exit"
exit_editor
expect_file "$target" \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "New KVF"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  GROUPBOX  "Frame",ID_STATIC,4,4,76,38' \
    '  EDITTEXT  NAME,54,44,50,10' \
    '  LTEXT     "Street",ID_STATIC,24,24,38,10' \
    'END'
step "ok"
