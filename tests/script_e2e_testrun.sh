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
xdo key ctrl+t
dialog=""
for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name '^Customer$' 2>/dev/null); do
        [ "$w" != "$main" ] && dialog="$w"
    done
    [ -n "$dialog" ] && break
    sleep 0.1
done
[ -n "$dialog" ] || { echo "no test window titled Customer"; exit 1; }
xdo windowfocus --sync "$dialog"
pause 0.5

# The text of the field that has the focus, through the clipboard.
focused_text() {
    xdo key ctrl+a ctrl+c
    pause 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}

xdo type --delay 30 "Miller"
[ "$(focused_text)" = "Miller" ] || { echo "typing did not reach the first field"; exit 1; }
xdo key Tab
pause 0.2
xdo type --delay 30 "Harbour Road"
[ "$(focused_text)" = "Harbour Road" ] || { echo "Tab did not reach the second field"; exit 1; }
xdo key alt+n
pause 0.2
[ "$(focused_text)" = "Miller" ] || { echo "Alt+N did not lead to the name field"; exit 1; }

step "Escape ends it; the mask is unchanged"
xdo key Escape
pause 0.5
if xdotool search --onlyvisible --name '^Customer$' 2>/dev/null | grep -vx "$main" | grep -q .; then
    echo "the test window is still open"; exit 1
fi
exit_editor   # no question: nothing was changed
cmp -s "$mask" "$srcdir/../docs/example.kvf" || { echo "the mask file changed"; exit 1; }
step "ok"
