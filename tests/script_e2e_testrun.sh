#!/usr/bin/env bash
# End to end: Ctrl+T on the example mask opens the mask as a dialog with its caption; typed text
# reaches the first field, Tab the second (each read back through the X clipboard), a label's
# access key jumps to its field, Escape ends it, and the document is as it was.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"
command -v xclip >/dev/null || { echo "missing xclip"; exit 1; }

mask="$work/example.kvf"
cp "$srcdir/../docs/example.kvf" "$mask"
start_editor "Customer" "$mask"

step "test the mask"
# The test window has the mask's caption too: the window of that name that is not the main one.
test_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Customer$' 2>/dev/null); do
        [ "$w" != "$main" ] && { echo "$w"; return 0; }
    done
    return 1
}
has_test_window() { test_window >/dev/null; }
xdo key ctrl+t
wait_until 10 has_test_window || { echo "no test window titled Customer"; exit 1; }
dialog=$(test_window)
xdo windowfocus --sync "$dialog"
pause

# Whether the field that has the focus holds the text, read through the clipboard: a mark of
# this script's own goes there first, so that only the field's copy can take its place.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_differs_from() { [ "$(clipboard)" != "$1" ]; }
focused_holds() { # text
    local mark="(nothing copied yet)"
    printf '%s' "$mark" | xclip -selection clipboard
    wait_until 5 negate clipboard_differs_from "$mark" || return 1
    xdo windowfocus --sync "$dialog"
    xdo key ctrl+a ctrl+c
    wait_until 5 clipboard_differs_from "$mark" || return 1
    [ "$(clipboard)" = "$1" ]
}

xdo type --delay 30 "Miller"
focused_holds "Miller" || { echo "typing did not reach the first field: $(clipboard)"; exit 1; }
xdo key Tab
xdo type --delay 30 "Harbour Road"
focused_holds "Harbour Road" || { echo "Tab did not reach the second field: $(clipboard)"; exit 1; }
xdo key alt+n
focused_holds "Miller" || { echo "Alt+N did not lead to the name field: $(clipboard)"; exit 1; }

step "Escape ends it; the mask is unchanged"
xdo key Escape
wait_until 10 negate has_test_window || { echo "the test window is still open"; exit 1; }
exit_editor   # no question: nothing was changed
cmp -s "$mask" "$srcdir/../docs/example.kvf" || { echo "the mask file changed"; exit 1; }
step "ok"
