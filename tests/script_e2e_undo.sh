#!/usr/bin/env bash
# End to end: a label added and dragged with the mouse, the drag and the label undone with
# Ctrl+Z, the label brought back with Ctrl+Y, saved through the real file dialog: the file holds
# the label at the place it was added.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

start_editor "New KVF"

step "add a label and drag it"
xdo key ctrl+l
pause
drag 20 18 60 40    # the label (8, 8) goes to 68, 48

step "undo the drag, undo the label, redo the label"
xdo key ctrl+z
pause
xdo key ctrl+z
pause
xdo key ctrl+y
pause

save_as "$work/undone"
exit_editor
expect_file "$work/undone.kvf" \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "New KVF"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  LTEXT     "Label",ID_STATIC,4,4,38,10' \
    'END'

step "the undone steps, checked in between: after the first Ctrl+Z the label is back, after the second it is gone"
start_editor "New KVF"
xdo key ctrl+l
pause
drag 20 18 60 40
xdo key ctrl+z
pause
save_as "$work/first-undo"
xdo key ctrl+z
pause
save_as "$work/second-undo"
exit_editor
grep -q 'LTEXT     "Label",ID_STATIC,4,4,38,10' "$work/first-undo.kvf" || { echo "first Ctrl+Z did not put the label back"; cat -A "$work/first-undo.kvf"; exit 1; }
if grep -q 'LTEXT' "$work/second-undo.kvf"; then echo "second Ctrl+Z left the label"; cat -A "$work/second-undo.kvf"; exit 1; fi
step "ok"
