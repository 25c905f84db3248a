#!/usr/bin/env bash
# End to end: edits of an opened mask, then kill -9: the recovery copy lies in the user's state
# folder (the document's folder and file untouched), the next start offers it, Yes restores the
# edits under the document's name and Save writes them there and drops the copy; a second kill
# after an edit of a new mask, and No at the next start removes the copy.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

fail() { echo "$*"; echo "--- log"; cat "$work/app.log"; exit 1; }
state="$HOME/.local/state/KVFEditor/recovery"
copies() { ls "$state"/*.kvf 2>/dev/null || true; }
wait_for_copy() {
    for _ in $(seq 150); do [ -n "$(copies)" ] && return 0; sleep 0.1; done
    fail "no recovery copy was written"
}
kill_editor() {
    kill -9 "$app"
    wait "$app" 2>/dev/null || true
    app=""
}
# Starts the editor without a file and answers the restore offer with the key $1.
answer_offer() {
    "$exe" >"$work/app.log" 2>&1 &
    app=$!
    local box
    box=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$app" --name '^KVF Editor$' 2>/dev/null | head -n1)
    [ -n "$box" ] || fail "the next start offered no recovery"
    xdo windowfocus --sync "$box"
    pause 0.3
    xdo key "$1"
    pause 1
}

docs="$work/docs"
mkdir -p "$docs"
printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nCAPTION "Doc"\r\nBEGIN\r\nEND\r\n' >"$docs/doc.kvf"
cp "$docs/doc.kvf" "$work/original.kvf"

step "edit an opened mask, then kill -9"
start_editor "Doc" "$docs/doc.kvf"
xdo key ctrl+l
pause 0.4
xdo key ctrl+f
pause 0.4
drag 20 18 60 40
wait_for_copy
grep -q 'LTEXT' "$(copies)" || fail "the copy lacks the label"
kill_editor
[ "$(ls "$docs")" = "doc.kvf" ] || fail "the document's folder holds $(ls "$docs")"
cmp -s "$docs/doc.kvf" "$work/original.kvf" || fail "the document changed"

step "the next start offers the copy; Yes restores it, Save writes it to the document"
answer_offer alt+y
main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name '^Doc$' 2>/dev/null | head -n1)
[ -n "$main" ] || fail "the restored mask's window did not appear"
xdo windowfocus --sync "$main"
pause 0.5
xdo key ctrl+s
pause 1
grep -q 'LTEXT' "$docs/doc.kvf" || fail "the restored label was not saved"
grep -q 'EDITTEXT' "$docs/doc.kvf" || fail "the restored field was not saved"
[ -z "$(copies)" ] || fail "the copy outlived the save: $(copies)"
exit_editor

step "edit a new mask, kill -9, decline the offer"
start_editor "New KVF"
xdo key ctrl+r
pause 0.4
wait_for_copy
kill_editor
answer_offer alt+n
[ -z "$(copies)" ] || fail "the declined copy is still there: $(copies)"
main=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app" --name '^New KVF$' 2>/dev/null | head -n1)
[ -n "$main" ] || fail "the main window did not appear"
exit_editor
step "ok"
