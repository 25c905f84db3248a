#!/usr/bin/env bash
# End to end: the window is the form. A resize that the user asks of the window system (here
# through xdotool, as a window manager's keyboard command or a pager does), before the pointer
# has ever been over the surface, changes the form's size: Ctrl+S writes it. Without a window
# manager, then under openbox.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

mask="$work/sized.kvf"
lines=(
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140'
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU'
    'CAPTION "Sized"'
    'FONT 8, "MS Sans Serif"'
    'BEGIN'
    '  LTEXT     "Name",ID_STATIC,10,10,40,10'
    'END'
)

# With a window manager a window is activated through it; without, the focus is set directly.
focus() {
    for _ in $(seq 20); do
        if [ -z "$wm" ]; then xdo windowfocus --sync "$1" || true; else xdo windowactivate "$1" || true; fi
        pause 0.2
        [ "$(xdo getactivewindow)" = "$1" ] || [ "$(xdo getwindowfocus)" = "$1" ] && return 0
    done
    echo "the window $1 does not take the keyboard"; exit 1
}

# Resizes the main window to width x height and saves with Ctrl+S, until the file holds the
# size. A resize that comes while the window system still places the window at the start is the
# start's, and leaves the window at that size: the next try starts from another size, so that
# the window changes size again. Save stays disabled until something changed.
resize_and_save() { # width height
    local header="KVF_FORM DIALOG DISCARDABLE  0, 0, $(($1 / 2)), $(($2 / 2))" try
    file_has_size() { [ "$(head -n1 "$mask" | tr -d '\r')" = "$header" ]; }
    for try in $(seq 20); do
        [ "$try" -gt 1 ] && { xdo windowsize "$main" $(($1 - 8)) $(($2 - 8)); pause; }
        xdo windowsize "$main" "$1" "$2"
        pause
        focus "$main"
        xdo key ctrl+s
        wait_until 2 file_has_size && return 0
    done
    echo "the resize to $1 x $2 never reached the file"; cat -A "$mask"; cat "$work/app.log"; exit 1
}

pass() {
    printf '%s\r\n' "${lines[@]}" >"$mask"
    # The pointer stays away from where the window appears.
    xdo mousemove 1000 740
    start_editor "Sized" "$mask"
    step "$1: the window resized to 600 x 400 before any pointer move"
    resize_and_save 600 400
    expect_file "$mask" 'KVF_FORM DIALOG DISCARDABLE  0, 0, 300, 200' "${lines[@]:1}"
    exit_editor
}

pass "without a window manager"
start_openbox
pass "under openbox"
step "ok"
