#!/usr/bin/env bash
# End to end: Ctrl+K on a mask with two fields of one name opens the list of what the check
# finds; a double click on its row makes the second field the current item, which Delete then
# shows (the saved file has lost that field and nothing else). Without a window manager, then
# under openbox.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

header=(
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140'
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU'
    'CAPTION "Twins"'
    'FONT 8, "MS Sans Serif"'
    'BEGIN'
    '  LTEXT     "&Name",ID_STATIC,10,10,40,10'
    '  EDITTEXT  NAME,60,10,80,10'
    '  LTEXT     "&Other",ID_STATIC,10,30,40,10'
)
mask="$work/twins.kvf"

# With a window manager a window is activated through it (once it manages the window, which
# may take a moment after it appeared); without, the focus is set directly.
focus() {
    if [ -z "$wm" ]; then
        xdo windowfocus --sync "$1"
    else
        for _ in $(seq 20); do
            xdo windowactivate "$1" || true
            pause 0.2
            [ "$(xdo getactivewindow)" = "$1" ] && break
        done
        [ "$(xdo getactivewindow)" = "$1" ] || { echo "the window $1 does not become active"; cat "$work/openbox.log"; exit 1; }
    fi
    pause
}

pass() {
    printf '%s\r\n' "${header[@]}" '  EDITTEXT  NAME,60,30,80,10' 'END' >"$mask"
    start_editor "Twins" "$mask"
    focus "$main"
    step "$1: Ctrl+K lists the two fields of one name"
    xdo key ctrl+k
    local list
    list=$(wait_window '^Check mask$') || { echo "Ctrl+K showed no list of findings"; exit 1; }
    step "$1: a double click on the row makes its field current"
    # The window's place on the screen (xdotool counts a window manager's frame twice), and
    # the lines of text down its left side, once it shows them: the header's, then the row's.
    local x y top bottom runs=()
    read -r x y < <(window_origin "$list")
    for _ in $(seq 50); do
        mapfile -t runs < <(dark_runs "$list" 6 0 60 80)
        [ "${#runs[@]}" -ge 2 ] && break
        sleep 0.1
    done
    [ "${#runs[@]}" -ge 2 ] || { echo "the list shows no row under its header"; exit 1; }
    read -r top bottom <<<"${runs[1]}"
    xdo mousemove $((x + 30)) $((y + (top + bottom) / 2))
    pause 0.2
    xdo click --repeat 2 --delay 80 1
    focus "$main"
    xdo key Delete
    save_keys "$mask"
    expect_file "$mask" "${header[@]}" 'END'
    exit_editor
}

pass "without a window manager"
start_openbox
pass "under openbox"
step "ok"
