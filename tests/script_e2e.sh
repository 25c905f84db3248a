#!/usr/bin/env bash
# End to end, as a person would: the real editor in a real X window (Xvfb), driven by
# xdotool. Adds a label, a field and a frame with the shortcuts, drags two of them, renames
# the label in its properties dialog, saves through the real file dialog, exits, and compares
# the file with the expected bytes. Takes a screenshot on the way.
set -euo pipefail
exe="$1"
srcdir="$2"

source "$srcdir/e2e_lib.sh"

start_editor "New KVF"

step "add a label, a field and a frame"
# Each comes at 8, 8 (pixels on the surface): the label 76 x 20, the field 100 x 20 above it,
# the frame 152 x 76 behind both.
xdo key ctrl+l
pause
xdo key ctrl+f
pause
xdo key ctrl+r
pause

step "drag the field out of the way, then the label"
drag 96 18 100 80   # beyond the label's right edge: the field (8, 8) goes to 108, 88
drag 20 18 40 40    # the label (8, 8) goes to 48, 48

step "rename the label in its properties dialog"
xdo mousemove $((ox + 48 + 76 / 2)) $((oy + 48 + 20 / 2))   # the label's middle
pause
xdo click 3
dialog=$(wait_window '^Label properties$') || exit 1
xdo windowfocus --sync "$dialog"
pause 0.3
xdo key Tab Tab Tab Tab ctrl+a
xdo type --delay 30 "Street"
xdo key alt+o
wait_gone "$dialog" "the label's properties dialog"

step "save as through the file dialog"
target="$work/mask.kvf"
save_as "$work/mask"

step "open the example mask through the file dialog and select its read-only field"
example="$(cd "$srcdir/.." && pwd)/docs/example.kvf"
xdo windowfocus --sync "$main"
xdo key ctrl+o
opendialog=$(wait_window '^Open') || exit 1
xdo windowfocus --sync "$opendialog"
pause 0.3
xdo key ctrl+a
xdo type --delay 20 "$example"
xdo key Return
main=$(wait_window '^Customer$') || { echo "the example mask did not open"; exit 1; }
wait_gone "$opendialog" "the file dialog"
find_surface
read -r fx fy < <(item_middle "$example" 'EDITTEXT  CUSTNO,')
xdo mousemove $((ox + fx)) $((oy + fy)) click 1
xdo mousemove $((ox + 300)) $((oy + 230))   # on the bare surface, below the frame

step "show the order badges; screenshot of the editor with the raster, the badges and the readout"
area="600x360+$((ox - 20))+$((oy - 30))"
before=$(screen_sum "$area")
xdo windowfocus --sync "$main"
menu_item alt+v o || exit 1
shot="$(dirname "$exe")/screenshot.png"
still_picture "$area" "$shot" "$before" || exit 1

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
