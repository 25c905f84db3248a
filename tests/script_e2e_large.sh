#!/usr/bin/env bash
# End to end: a mask of a million overlapping labels opens in a real window, is painted and
# repainted, and the editor lives on. Qt paints overlapping controls recursively, a stack frame
# for each; the surface's pages keep that depth to a page and the pages, whatever the number of
# items: the editor runs here on an 8 MiB stack that it cannot raise, on which a recursion as
# deep as the items would end it long before the thirty-thousandth label.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

big="$work/many.kvf"
awk 'BEGIN {
    printf "KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nCAPTION \"Many\"\r\nBEGIN\r\n"
    for (i = 0; i < 1000000; i++)
        printf "  LTEXT     \"L%d\",ID_STATIC,%d,%d,40,10\r\n", i, (i * 7) % 150, (i * 13) % 100
    printf "END\r\n"
}' >"$big"

ulimit -S -s 8192
ulimit -H -s 8192

step "open 1,000,000 labels on an 8 MiB stack"
# The caption is the file's once it is read; the whole surface is painted then, and again with
# the labels marked and unmarked, and where the pointer passes.
"$exe" "$big" >"$work/app.log" 2>&1 &
app=$!
main=$(window_named 600 '^Many$' "$app") || { echo "the mask was not read"; cat "$work/app.log"; exit 1; }
xdo windowfocus --sync "$main"
read -r wx wy < <(window_origin "$main")
read -r ww wh < <(xwininfo -id "$main" | awk '/Width:/{w=$NF} /Height:/{h=$NF} END{print w, h}')
# Until the editor has painted and waits for input.
idle() {
    local quiet=0
    for _ in $(seq 1200); do
        kill -0 "$app" 2>/dev/null || return 1
        if [ "$(ps -o stat= -p "$app" | cut -c1)" = S ]; then quiet=$((quiet + 1)); else quiet=0; fi
        [ "$quiet" -ge 10 ] && return 0
        sleep 0.3
    done
    return 1
}
for key in ctrl+m ctrl+m; do
    idle || { echo "the editor ended or hung while painting"; cat "$work/app.log"; exit 1; }
    xdo windowfocus --sync "$main"
    xdo key "$key"
done
# Over the labels, a quarter and a half of the way into the window: below its menu bar.
xdo mousemove $((wx + ww / 4)) $((wy + wh / 4))
xdo mousemove $((wx + ww / 2)) $((wy + wh / 2))
idle || { echo "the editor ended or hung while painting"; cat "$work/app.log"; exit 1; }

step "exit"
xdo windowfocus --sync "$main"
menu_item alt+f x || exit 1
# A million controls take a while to go.
for _ in $(seq 1200); do kill -0 "$app" 2>/dev/null || break; sleep 0.3; done
kill -0 "$app" 2>/dev/null && { echo "the editor did not end after File, Exit"; exit 1; }
rc=0
wait "$app" || rc=$?
app=""
[ "$rc" -eq 0 ] || { echo "the editor ended with status $rc"; cat "$work/app.log"; exit 1; }
step "ok"
