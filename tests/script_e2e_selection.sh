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
pause 0.3
xdo key ctrl+shift+Left
pause 0.3
xdo key Right
pause 0.2
xdo key Right
pause 0.3
xdo key ctrl+s
pause 0.6
for name in First Second Third; do
    grep -q "LTEXT     \"$name\",ID_STATIC,24," "$mask" || { echo "$name is not at the moved left edge"; cat -A "$mask"; exit 1; }
done

step "copy: the clipboard holds the three lines for other programs"
xdo key ctrl+c
pause 0.5
timeout 10 xclip -o -selection clipboard >"$work/clip.txt"
printf '%s\r\n' \
    '  LTEXT     "First",ID_STATIC,24,10,40,10' \
    '  LTEXT     "Second",ID_STATIC,24,30,40,10' \
    '  LTEXT     "Third",ID_STATIC,24,50,40,10' >"$work/clip-expected.txt"
cmp -s "$work/clip.txt" "$work/clip-expected.txt" || { echo "clipboard:"; cat -A "$work/clip.txt"; exit 1; }

step "undo twice and save: the file's bytes come back"
xdo key ctrl+z
pause 0.3
xdo key ctrl+z
pause 0.3
xdo key ctrl+s
pause 0.6
cmp -s "$mask" "$original" || { echo "the undone file differs"; cat -A "$mask"; exit 1; }

step "paste text copied by another program"
printf '  LTEXT     "Pasted",ID_STATIC,60,60,40,10\r\n  PUSHBUTTON "OK",IDOK,1,1,20,10\r\n' | xclip -selection clipboard
pause 0.3
xdo key ctrl+v
# The editor names the line it could not paste; its message box is closed with Enter.
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^KVF Editor$' 2>/dev/null | head -n1)
[ -n "$box" ] || { echo "no word about the line that cannot be pasted"; exit 1; }
xdo windowfocus --sync "$box"
xdo key Return
pause 0.5
xdo windowfocus --sync "$main"
pause 0.3
xdo key ctrl+s
pause 0.6
grep -q 'LTEXT     "Pasted",ID_STATIC,60,60,40,10' "$mask" || { echo "the pasted label is missing"; cat -A "$mask"; exit 1; }
exit_editor
step "ok"
