#!/usr/bin/env bash
# End to end: three labels lined up with the keyboard (select all, align left edges, two steps
# to the right), saved; copied to the X clipboard, where another program reads their lines;
# the two steps undone, which gives back the file's bytes.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"
command -v xclip >/dev/null || { echo "missing xclip"; exit 1; }

mask="$work/three.kvf"
printf '%s\r\n' \
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140' \
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU' \
    'CAPTION "Three"' \
    'FONT 8, "MS Sans Serif"' \
    'BEGIN' \
    '  LTEXT     "First",ID_STATIC,20,10,40,10' \
    '  LTEXT     "Second",ID_STATIC,34,30,40,10' \
    '  LTEXT     "Third",ID_STATIC,8,50,40,10' \
    'END' >"$mask"
original="$work/original.kvf"
cp "$mask" "$original"

start_editor "Three" "$mask"
step "select all, align the left edges, two steps right, save"
xdo key ctrl+a
pause
xdo key ctrl+shift+Left
pause
xdo key Right
pause
xdo key Right
pause
save_keys "$mask"
for name in First Second Third; do
    grep -q "LTEXT     \"$name\",ID_STATIC,24," "$mask" || { echo "$name is not at the moved left edge"; cat -A "$mask"; exit 1; }
done

# What the X clipboard holds, as another program reads it.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard | od -An -c)" = "$(od -An -c <"$1")" ]; }

step "copy: the clipboard holds the three lines for other programs"
printf '%s\r\n' \
    '  LTEXT     "First",ID_STATIC,24,10,40,10' \
    '  LTEXT     "Second",ID_STATIC,24,30,40,10' \
    '  LTEXT     "Third",ID_STATIC,24,50,40,10' >"$work/clip-expected.txt"
xdo key ctrl+c
wait_until 10 clipboard_is "$work/clip-expected.txt" || { echo "clipboard:"; clipboard | cat -A; exit 1; }

step "undo twice and save: the file's bytes come back"
xdo key ctrl+z
pause
xdo key ctrl+z
pause
save_keys "$mask"
cmp -s "$mask" "$original" || { echo "the undone file differs"; cat -A "$mask"; exit 1; }

step "paste text copied by another program"
printf '  LTEXT     "Pasted",ID_STATIC,60,60,40,10\r\n  PUSHBUTTON "OK",IDOK,1,1,20,10\r\n' >"$work/theirs.txt"
xclip -selection clipboard <"$work/theirs.txt"
wait_until 10 clipboard_is "$work/theirs.txt" || { echo "the other program's text is not on the clipboard"; exit 1; }
xdo windowfocus --sync "$main"
xdo key ctrl+v
# The editor names the line it could not paste; its message box is closed with Enter.
box=$(wait_window '^KVF Editor$' 10) || { echo "no word about the line that cannot be pasted"; exit 1; }
xdo windowfocus --sync "$box"
xdo key Return
wait_gone "$box" "the message box"
save_keys "$mask"
grep -q 'LTEXT     "Pasted",ID_STATIC,60,60,40,10' "$mask" || { echo "the pasted label is missing"; cat -A "$mask"; exit 1; }
exit_editor
step "ok"
