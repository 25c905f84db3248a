#!/usr/bin/env bash
# End to end: a mask of 100,000 overlapping labels opens in a real window and is painted, and
# the editor lives on (Qt paints overlapping controls recursively, a stack frame each).
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

big="$work/many.kvf"
{
    printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nCAPTION "Many"\r\nBEGIN\r\n'
    for i in $(seq 0 99999); do
        printf '  LTEXT     "L%d",ID_STATIC,%d,%d,40,10\r\n' "$i" $(((i * 7) % 150)) $(((i * 13) % 100))
    done
    printf 'END\r\n'
} >"$big"

step "open 100,000 labels"
start_editor "Many" "$big"
# The surface is painted while the pointer passes over it.
xdo mousemove $((ox + 50)) $((oy + 50))
pause 2
xdo mousemove $((ox + 120)) $((oy + 90))
pause 2
kill -0 "$app" 2>/dev/null || { echo "the editor ended"; cat "$work/app.log"; exit 1; }
exit_editor
step "ok"
