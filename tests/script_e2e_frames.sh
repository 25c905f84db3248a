#!/usr/bin/env bash
# End to end: with "Moving a frame moves what lies inside it" set, a drag of a frame by the
# mouse moves the frame and the label inside it, not the label outside, as one step: Ctrl+Z
# gives back the file's bytes. With the setting off the frame moves alone, and Edit, Select
# frame contents and the arrow keys move the section. Without a window manager, then under openbox.
set -euo pipefail
exe="$1"
srcdir="$2"
source "$srcdir/e2e_lib.sh"

header=(
    'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140'
    'STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU'
    'CAPTION "Section"'
    'FONT 8, "MS Sans Serif"'
    'BEGIN'
)
mask="$work/section.kvf"
original="$work/original.kvf"
settings="$XDG_CONFIG_HOME/Quenby/KVFEditor.ini"

carry() { # 1|0
    mkdir -p "$(dirname "$settings")"
    printf '[Settings]\nFramesCarryContents=%s\n' "$1" >"$settings"
}

pass() {
    printf '%s\r\n' "${header[@]}" \
        '  GROUPBOX  "Address",ID_STATIC,10,10,100,60' \
        '  LTEXT     "Inside",ID_STATIC,20,20,30,10' \
        '  LTEXT     "Outside",ID_STATIC,130,20,30,10' \
        'END' >"$mask"
    cp "$mask" "$original"

    carry 1
    start_editor "Section" "$mask"
    step "$1: a drag of the frame carries the label inside it"
    # An empty place inside the frame, in pixels (two for each of the file's units).
    drag 150 100 40 20
    save_keys "$mask"
    expect_file "$mask" "${header[@]}" \
        '  GROUPBOX  "Address",ID_STATIC,30,20,100,60' \
        '  LTEXT     "Inside",ID_STATIC,40,30,30,10' \
        '  LTEXT     "Outside",ID_STATIC,130,20,30,10' \
        'END'
    step "$1: one undo takes the whole move back"
    xdo key ctrl+z
    pause
    save_keys "$mask"
    cmp -s "$mask" "$original" || { echo "the undone file differs"; cat -A "$mask"; exit 1; }
    exit_editor

    carry 0
    start_editor "Section" "$mask"
    step "$1: without the setting the frame moves alone"
    drag 150 100 40 20
    save_keys "$mask"
    expect_file "$mask" "${header[@]}" \
        '  GROUPBOX  "Address",ID_STATIC,30,20,100,60' \
        '  LTEXT     "Inside",ID_STATIC,20,20,30,10' \
        '  LTEXT     "Outside",ID_STATIC,130,20,30,10' \
        'END'
    step "$1: back, Select frame contents, then two steps down"
    xdo key ctrl+z
    pause
    menu_item alt+e n || exit 1
    pause
    xdo key Down
    pause
    xdo key Down
    pause
    save_keys "$mask"
    expect_file "$mask" "${header[@]}" \
        '  GROUPBOX  "Address",ID_STATIC,10,14,100,60' \
        '  LTEXT     "Inside",ID_STATIC,20,24,30,10' \
        '  LTEXT     "Outside",ID_STATIC,130,20,30,10' \
        'END'
    exit_editor
}

pass "without a window manager"
start_openbox
pass "under openbox"
step "ok"
