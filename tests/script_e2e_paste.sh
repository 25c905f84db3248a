#!/usr/bin/env bash
# End to end: a caption with a line break pasted through the X clipboard into a label's
# properties dialog is one line in the box, the file keeps every item in its place, and the
# file reads back and writes again byte for byte.
set -euo pipefail
exe="$1"
srcdir="$2"

source "$srcdir/e2e_lib.sh"
command -v xclip >/dev/null || { echo "missing xclip"; exit 1; }

mask="$work/address.kvf"
printf '%s\r\n' \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "Address"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  GROUPBOX  "Frame",ID_STATIC,3,3,150,75' \
    '  LTEXT     "Label",ID_STATIC,9,15,37,10' \
    '  EDITTEXT  STREET,50,15,75,10' \
    '  RTEXT     "Label",ID_STATIC,9,30,37,10' \
    'END' >"$mask"

start_editor "Address" "$mask"

step "copy two lines to the clipboard"
printf 'First line\r\nSecond line' >"$work/lines.txt"
xclip -selection clipboard <"$work/lines.txt"
clipboard_holds_lines() { [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null | od -An -c)" = "$(od -An -c <"$work/lines.txt")" ]; }
wait_until 10 clipboard_holds_lines || { echo "the lines are not on the clipboard"; exit 1; }

step "paste them into the label's caption"
read -r lx ly < <(item_middle "$mask" 'LTEXT     "Label"')
xdo mousemove $((ox + lx)) $((oy + ly))
pause 0.2
xdo click 3
dialog=$(wait_window '^Label properties$') || { echo "the label dialog did not open"; exit 1; }
xdo windowfocus --sync "$dialog"
pause
xdo key Tab Tab Tab Tab ctrl+a ctrl+v
pause
xdo key alt+o
wait_until 10 negate viewable "$dialog" || { echo "the dialog refused the pasted caption"; exit 1; }

step "save and exit"
save_keys "$mask"
exit_editor

# The pressed label came to the front; the line break became a blank.
expect_file "$mask" \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 150' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "Address"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  GROUPBOX  "Frame",ID_STATIC,3,3,150,75' \
    '  EDITTEXT  STREET,50,15,75,10' \
    '  RTEXT     "Label",ID_STATIC,9,30,37,10' \
    '  LTEXT     "First line Second line",ID_STATIC,9,15,37,10' \
    'END'

step "the file reads back without a word about the reading and writes again byte for byte"
# (The check of the mask may find that the field no longer follows its label: the pressed label
# came to the front. That is no word about the reading.)
QT_QPA_PLATFORM=offscreen "$exe" --check "$mask" 2>"$work/check.log" || { cat "$work/check.log"; exit 1; }
if grep -qE 'fit a mask|values are read|Ctrl\+Z|not part of a mask' "$work/check.log"; then
    echo "--check had something to say about the reading:"; cat "$work/check.log"; exit 1
fi
QT_QPA_PLATFORM=offscreen "$exe" --convert "$mask" "$work/again.kvf"
cmp "$mask" "$work/again.kvf"
step "ok"
