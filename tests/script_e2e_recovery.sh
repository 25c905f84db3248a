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
has_copy() { [ -n "$(copies)" ]; }
wait_for_copy() { wait_until 15 has_copy || fail "no recovery copy was written"; }
# The copies go with a save or a No at the start.
wait_for_no_copy() { wait_until 10 negate has_copy || fail "$1: $(copies)"; }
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
    box=$(window_named 30 '^KVF Editor$' "$app") || fail "the next start offered no recovery"
    xdo windowfocus --sync "$box"
    pause
    xdo key "$1"
    wait_until 10 negate viewable "$box" || fail "the offer stayed after $1"
}

docs="$work/docs"
mkdir -p "$docs"
printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140\r\nCAPTION "Doc"\r\nBEGIN\r\nEND\r\n' >"$docs/doc.kvf"
cp "$docs/doc.kvf" "$work/original.kvf"

step "edit an opened mask, then kill -9"
start_editor "Doc" "$docs/doc.kvf"
xdo key ctrl+l
pause
xdo key ctrl+f
pause
drag 20 18 60 40
wait_for_copy
grep -q 'LTEXT' "$(copies)" || fail "the copy lacks the label"
kill_editor
[ "$(ls "$docs")" = "doc.kvf" ] || fail "the document's folder holds $(ls "$docs")"
cmp -s "$docs/doc.kvf" "$work/original.kvf" || fail "the document changed"

step "the next start offers the copy; Yes restores it, Save writes it to the document"
answer_offer alt+y
main=$(window_named 20 '^Doc$' "$app") || fail "the restored mask's window did not appear"
save_keys "$docs/doc.kvf"
grep -q 'LTEXT' "$docs/doc.kvf" || fail "the restored label was not saved"
grep -q 'EDITTEXT' "$docs/doc.kvf" || fail "the restored field was not saved"
wait_for_no_copy "the copy outlived the save"
exit_editor

step "edit a new mask, kill -9, decline the offer"
start_editor "New KVF"
xdo key ctrl+r
wait_for_copy
kill_editor
answer_offer alt+n
wait_for_no_copy "the declined copy is still there"
main=$(window_named 20 '^New KVF$' "$app") || fail "the main window did not appear"
exit_editor
step "ok"
