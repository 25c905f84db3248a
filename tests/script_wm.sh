#!/usr/bin/env bash
# End to end under a real window manager (openbox on Xvfb), and the start-up checks again
# without one, driven by xdotool as a person would:
# - ten untouched runs, with and without a file argument, place the main window and the
#   floating toolbar where the settings say and store exactly what they read;
# - an error about the command-line file comes up over the main window, never alone;
# - the toolbar can be moved by its title bar and stays up while it or the main window is
#   moved; it goes when another program is active or the main window is minimised, and comes
#   back with the main window; it has no close box (the window manager draws no frame around
#   it), and a click on its title bar or a minimise request leave it (and the main window)
#   where they are; the places the user gave them are stored;
# - the toolbar stands above the main window in the window manager's stacking order after a
#   fresh start, a click on the surface, a property dialog's Ok and a raise of the main window;
#   the property dialog asks for neither minimise nor maximise.
set -euo pipefail
exe="$1"
srcdir="$2"

for tool in Xvfb openbox xdotool xprop xwininfo xmessage import; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work="$(mktemp -d /tmp/kvf-wm-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
ini="$XDG_CONFIG_HOME/Quenby/KVFEditor.ini"

# stop, wait_until, negate, viewable, menu_item, window_origin, surface_top, item_middle, still_picture
source "$srcdir/e2e_waits.sh"

xvfb="" wm="" app="" other=""
cleanup() {
    stop "$other" "$app" "$wm" "$xvfb"
    rm -rf "$work"
}
trap cleanup EXIT

step() { echo "wm: $*"; }
fail() {
    echo "wm: FAIL: $*"
    [ -f "$work/app.log" ] && { echo "--- editor log"; cat "$work/app.log"; }
    [ -f "$ini" ] && { echo "--- settings"; cat "$ini"; }
    exit 1
}
xdo() { xdotool "$@" 2>/dev/null; }

# True when the condition holds all through the next $1 seconds.
holds_for() {
    local limit=$(( $1 * 20 )) i
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" || return 1
        sleep 0.05
    done
}

start_display() {
    exec {fd}<> <(:)
    # -noreset: the server would reset whenever its last client left, between two starts of
    # the editor, and refuse the next client while it does.
    Xvfb -displayfd "$fd" -noreset -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    local number=""
    read -r -t 20 -u "$fd" number || true
    exec {fd}<&-
    [ -n "$number" ] || fail "Xvfb did not start"
    export DISPLAY=":$number"
    wait_until 10 xdo getmouselocation >/dev/null || fail "the display :$number does not answer"
}

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
start_wm() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    wait_until 20 wm_running || { cat "$work/openbox.log"; fail "openbox did not start"; }
}

# The first visible window of a process with a caption, waiting up to $1 seconds; nothing
# when there is none.
find_window() { # seconds pid caption-pattern
    window_named "$1" "$3" "$2" || true
}

iconic() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; }
normal_state() { xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
running() { kill -0 "$app" 2>/dev/null; }

# The frame's top left corner on the screen: the client's corner less the frame's left and top
# extents (none without a window manager).
frame_of() { # id -> "x y width height" of the frame
    local x y w h left=0 right=0 top=0 bottom=0 extents
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                                                 /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
    [ -n "$extents" ] && read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))"
}
frame_at() { # id x y
    local fx fy rest
    read -r fx fy rest < <(frame_of "$1")
    [ "$fx $fy" = "$2 $3" ]
}

# Starts the editor and waits for the main window (by its caption) and the toolbar.
start_editor() { # caption [argument]
    local caption="$1"
    shift
    "$exe" "$@" >"$work/app.log" 2>&1 &
    app=$!
    main=$(find_window 20 "$app" "^$caption\$")
    [ -n "$main" ] || fail "the main window \"$caption\" did not appear"
    # Without a window manager nothing gives the new window the focus, and the toolbar waits
    # for the program to be active.
    [ -n "$wm" ] || focus "$main"
    tool=$(find_window 20 "$app" '^Brixon KVF Editor$')
    [ -n "$tool" ] || fail "the toolbar did not appear"
}

focus() { if [ -n "$wm" ]; then xdo windowactivate --sync "$1"; else xdo windowfocus --sync "$1"; fi; }
activate_main() { focus "$main"; }

# File, Exit; the menu gets a second try should the first keys come before it opened. With
# "confirm", the question about unsaved changes (a box captioned "???") is answered Yes.
exit_editor() {
    local try box
    for try in 1 2; do
        activate_main
        menu_item alt+f x || continue
        if [ "${1:-}" = confirm ]; then
            box=$(find_window 10 "$app" '^[?][?][?]$')
            [ -n "$box" ] && focus "$box" && xdo key alt+y
        fi
        wait_until 10 negate running && break
    done
    running && fail "the editor did not end after File, Exit"
    wait "$app" 2>/dev/null || true
    app=""
}

layout_value() { sed -n "/^\[Layout\]/,/^\[/s/^$1=//p" "$ini"; }
layout_is() { # FormLeft FormTop FormWidth FormHeight ToolbarLeft ToolbarTop
    local now
    now="$(layout_value FormLeft) $(layout_value FormTop) $(layout_value FormWidth) $(layout_value FormHeight)"
    now="$now $(layout_value ToolbarLeft) $(layout_value ToolbarTop)"
    [ "$now" = "$*" ] || fail "stored layout is \"$now\", expected \"$*\""
}

write_layout() { # FormLeft FormTop FormWidth FormHeight ToolbarLeft ToolbarTop
    mkdir -p "$(dirname "$ini")"
    printf '[Layout]\nFormHeight=%s\nFormLeft=%s\nFormTop=%s\nFormWidth=%s\nToolbarLeft=%s\nToolbarTop=%s\n' \
        "$4" "$1" "$2" "$3" "$5" "$6" >"$ini"
}

# Two masks of different sizes, so that every run with a file changes the window's size.
small="$work/small.kvf"
large="$work/large.kvf"
printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 180, 120\r\nCAPTION "Small"\r\nBEGIN\r\nEND\r\n' >"$small"
printf 'KVF_FORM DIALOG DISCARDABLE  0, 0, 215, 160\r\nCAPTION "Large"\r\nBEGIN\r\nEND\r\n' >"$large"

# Ten untouched runs without a file and ten with one: each places both windows where the
# settings say and stores exactly what it read (with a file, the size is the file's).
untouched_runs() {
    local run caption file size
    write_layout 137 91 420 300 260 430
    for run in $(seq 10); do
        start_editor 'New KVF'
        frame_at "$main" 137 91 || fail "run $run: main window's frame at $(frame_of "$main"), not at 137 91"
        frame_at "$tool" 260 430 || fail "run $run: toolbar's frame at $(frame_of "$tool"), not at 260 430"
        exit_editor
        layout_is 137 91 420 300 260 430
    done
    for run in $(seq 10); do
        if ((run % 2)); then caption=Small file=$small size="360 240"; else caption=Large file=$large size="430 320"; fi
        start_editor "$caption" "$file"
        frame_at "$main" 137 91 || fail "run $run with $caption: main window's frame at $(frame_of "$main"), not at 137 91"
        frame_at "$tool" 260 430 || fail "run $run with $caption: toolbar's frame at $(frame_of "$tool"), not at 260 430"
        exit_editor
        layout_is 137 91 $size 260 430
    done
}

# A file that fails to read: its error box comes up while the main window is on screen, and
# the window keeps its place although the file changed its size.
bad_file_start() {
    write_layout 137 91 420 300 260 430
    "$exe" "$srcdir/fixtures/malformed.kvf" >"$work/app.log" 2>&1 &
    app=$!
    local box
    box=$(find_window 20 "$app" '^KVF Editor$')
    [ -n "$box" ] || fail "no error box for a malformed command-line file"
    main=$(find_window 1 "$app" '^Broken$')
    [ -n "$main" ] && viewable "$main" || fail "the error box came up before the main window was on screen"
    focus "$box"
    xdo key Return
    wait_until 10 negate viewable "$box" || fail "the error box did not go"
    frame_at "$main" 137 91 || fail "main window's frame at $(frame_of "$main"), not at 137 91"
    exit_editor confirm
    layout_is 137 91 320 200 260 430
}

# Another program's window.
start_other() {
    xmessage -name kvfother -geometry +600+600 other >/dev/null 2>&1 &
    other=$!
    other_window=$(timeout 20 xdotool search --sync --onlyvisible --classname '^kvfother$' 2>/dev/null | head -n1 || true)
    [ -n "$other_window" ] || fail "the other program's window did not appear"
}

drag() { # x y dx dy hold: press, move in steps, hold still, move on, release
    xdo mousemove "$1" "$2"
    xdo mousedown 1
    local i
    for i in 1 2 3 4; do
        xdo mousemove $(($1 + $3 * i / 8)) $(($2 + $4 * i / 8))
        sleep 0.05
    done
    # Longer than the application needs to count as inactive while the keyboard is grabbed.
    holds_for "$5" viewable "$tool" || { xdo mouseup 1; fail "the toolbar went while $6 was being moved"; }
    for i in 5 6 7 8; do
        xdo mousemove $(($1 + $3 * i / 8)) $(($2 + $4 * i / 8))
        sleep 0.05
    done
    viewable "$tool" || { xdo mouseup 1; fail "the toolbar went while $6 was being moved"; }
    xdo mouseup 1
}

# ---- Without a window manager ----------------------------------------------------------------
start_display
step "display $DISPLAY without a window manager"
step "ten untouched runs without a file, ten with one"
untouched_runs
step "a malformed command-line file"
bad_file_start
step "the toolbar goes while another window has the focus, and comes back"
start_editor 'New KVF'
start_other
xdo windowfocus --sync "$other_window"
wait_until 5 negate viewable "$tool" || fail "the toolbar stayed while another program had the focus"
activate_main
wait_until 5 viewable "$tool" || fail "the toolbar did not come back with the focus"
stop "$other"
other=""
exit_editor

# ---- Under openbox ---------------------------------------------------------------------------
start_wm
step "openbox on $DISPLAY"
step "ten untouched runs without a file, ten with one"
untouched_runs
step "a malformed command-line file"
bad_file_start

write_layout 137 91 420 300 260 430
start_editor 'New KVF'
step "move the toolbar by its title bar"
read -r fx fy fw fh < <(frame_of "$tool")
drag $((fx + 40)) $((fy + 10)) 120 60 1 "the toolbar"
wait_until 5 frame_at "$tool" $((fx + 120)) $((fy + 60)) \
    || fail "the toolbar's frame is at $(frame_of "$tool") after the move, not at $((fx + 120)) $((fy + 60))"
toolbar_place="$((fx + 120)) $((fy + 60))"

step "move the main window by its title bar"
read -r mx my mw mh < <(frame_of "$main")
drag $((mx + mw / 2)) $((my + 10)) 40 30 1 "the main window"
wait_until 5 frame_at "$main" $((mx + 40)) $((my + 30)) \
    || fail "the main window's frame is at $(frame_of "$main") after the move, not at $((mx + 40)) $((my + 30))"
main_place="$((mx + 40)) $((my + 30))"

step "another program becomes active, then the editor again"
start_other
wait_until 5 negate viewable "$tool" || fail "the toolbar stayed while another program was active"
activate_main
wait_until 5 viewable "$tool" || fail "the toolbar did not come back with the editor"
stop "$other"
other=""

step "minimise the main window and restore it"
xdo windowminimize --sync "$main"
wait_until 5 negate viewable "$tool" || fail "the toolbar stayed while the main window was minimised"
xdo windowactivate --sync "$main"
wait_until 5 viewable "$tool" || fail "the toolbar did not come back with the main window"
normal_state "$tool" || fail "the toolbar came back minimised"

step "no close box on the toolbar, and a click on its title bar"
[ "$(xprop -id "$tool" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')" = "0, 0, 0, 0" ] \
    || fail "the window manager framed the toolbar: $(xprop -id "$tool" _NET_FRAME_EXTENTS)"
read -r fx fy fw fh < <(frame_of "$tool")
xdo mousemove $((fx + fw - 11)) $((fy + 6)) click 1
holds_for 1 viewable "$tool" || fail "the toolbar closed"
running || fail "the editor ended"

step "a minimise request for the toolbar"
xdo windowminimize "$tool"
holds_for 1 viewable "$tool" || fail "the toolbar was minimised"
viewable "$main" && ! iconic "$main" || fail "minimising the toolbar minimised the main window"
xprop -id "$tool" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE && fail "the window manager offers to minimise the toolbar"

step "the places the user gave both windows are stored"
exit_editor
layout_is $main_place 420 300 $toolbar_place

# Whether the window manager stacks the first window above the second.
stacked_above() { # upper lower
    local list position=0 upper=-1 lower=-1 id
    list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for id in $list; do
        [ $((id)) -eq $(($1)) ] && upper=$position
        [ $((id)) -eq $(($2)) ] && lower=$position
        position=$((position + 1))
    done
    [ $upper -ge 0 ] && [ $lower -ge 0 ] && [ $upper -gt $lower ]
}
toolbar_above() { # when
    wait_until 5 stacked_above "$tool" "$main" \
        || fail "the toolbar is below the main window $1: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    holds_for 1 stacked_above "$tool" "$main" || fail "the toolbar went below the main window $1"
}

step "a fresh start with the default layout: the toolbar above the main window"
rm -f "$ini"
start_editor 'New KVF'
toolbar_above "after the start"
step "a click on the surface"
read -r mx my mw mh < <(frame_of "$main")
xdo mousemove $((mx + 60)) $((my + mh - 30)) click 1
toolbar_above "after a click on the surface"
step "a property dialog and its Ok"
activate_main
xdo key shift+F10
dialog=$(find_window 10 "$app" 'properties$')
[ -n "$dialog" ] || fail "the property dialog did not appear"
# The dialog asks for neither button nor function (Motif hints: functions all 1, minimise 8,
# maximise 16; decorations all 1, minimise 32, maximise 64). Openbox keeps offering to
# minimise any dialog whatever it asks for; it must not offer to maximise it.
read -r _ functions decorations _ < <(xprop -id "$dialog" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ',')
[ -n "$functions" ] && (( (functions & 25) == 0 && (decorations & 97) == 0 )) \
    || fail "the property dialog asks for minimise or maximise: $(xprop -id "$dialog" _MOTIF_WM_HINTS)"
actions=$(xprop -id "$dialog" _NET_WM_ALLOWED_ACTIONS)
case "$actions" in *MAXIMIZE*) fail "the property dialog offers to maximise: $actions" ;; esac
focus "$dialog"
xdo key alt+o
wait_until 10 negate viewable "$dialog" || fail "the property dialog did not close on Ok"
toolbar_above "after the dialog's Ok"

# Each dialog and message box of the program lies above the toolbar, which lies above the main
# window; also when the program comes back to the front with the dialog open (the toolbar,
# hidden while another program was active, appears again).
dialog_stacking() { # dialog
    stacked_above "$1" "$tool" && stacked_above "$tool" "$main"
}
dialog_above() { # caption-pattern keys-or-function-that-opens keys-that-close
    activate_main
    if declare -F "$2" >/dev/null; then "$2"; else xdo key $2; fi
    local dialog
    dialog=$(find_window 10 "$app" "$1")
    [ -n "$dialog" ] || fail "$1 did not appear after $2; windows: $(for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do printf '%s "%s" ' "$w" "$(xdotool getwindowname "$w")"; done) active $(xdotool getactivewindow 2>/dev/null)"
    wait_until 5 dialog_stacking "$dialog" \
        || fail "$1 is not above the toolbar above the main window: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    holds_for 1 dialog_stacking "$dialog" || fail "the toolbar went over $1"
    focus "$other_window"
    wait_until 5 negate viewable "$tool" || fail "the toolbar stayed while another program was active"
    focus "$dialog"
    wait_until 5 viewable "$tool" || fail "the toolbar did not come back with $1"
    wait_until 5 dialog_stacking "$dialog" \
        || fail "the toolbar came back over $1: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    holds_for 1 dialog_stacking "$dialog" || fail "the toolbar went over $1 once back"
    xdo key $3
    wait_until 10 negate viewable "$dialog" || fail "$1 did not close"
}
step "each dialog above the toolbar, the toolbar above the main window"
start_other
dialog_above '^Form properties$' shift+F10 alt+c
dialog_above '^Settings$' F12 alt+c
dialog_above '^Notes$' F10 alt+c
# The mask has changed, so Open and Import ask first whether to save it.
dialog_above '^[?][?][?]$' ctrl+o Escape
without_saving() { # keys
    xdo key "$1"
    local box
    box=$(find_window 10 "$app" '^[?][?][?]$')
    [ -n "$box" ] || fail "no question whether to save after $1"
    focus "$box"
    xdo key alt+n
}
open_without_saving() { without_saving ctrl+o; }
import_without_saving() { without_saving ctrl+i; }
dialog_above '^Open$' open_without_saving Escape
dialog_above '^Import Dialog$' import_without_saving Escape
save_as_from_menu() { menu_item alt+f a; }
dialog_above '^Save As$' save_as_from_menu Escape
stop "$other"
other=""
step "the main window raised"
xdo windowraise "$main"
toolbar_above "after a raise of the main window"
activate_main
toolbar_above "after the main window was activated"
# The form's Ok counts as a change: Exit asks first.
exit_editor confirm

step "the picture of the README: the example mask, its field selected, the order shown"
write_layout 30 30 420 330 150 330
start_editor 'Customer' "$srcdir/../docs/example.kvf"
toolbar_above "after a start with a file"
read -r mx my mw mh < <(frame_of "$main")
# The read-only field's middle: the surface's corner (the client area's, below the menu bar)
# and the field's place in the file.
top=""
wait_until 10 surface_top "$main" >/dev/null || fail "the main window shows no surface"
top=$(surface_top "$main")
read -r cx cy < <(window_origin "$main")
read -r fx fy < <(item_middle "$srcdir/../docs/example.kvf" 'EDITTEXT  CUSTNO,')
xdo mousemove $((cx + fx)) $((cy + top + fy)) click 1
xdo mousemove $((cx + 300)) $((cy + top + 230))   # on the bare surface, below the frame
read -r tx ty tw th < <(frame_of "$tool")
right=$((tx + tw > mx + mw ? tx + tw : mx + mw))
bottom=$((ty + th > my + mh ? ty + th : my + mh))
area="$((right - mx + 20))x$((bottom - my + 20))+$((mx - 10))+$((my - 10))"
before=$(screen_sum "$area")
menu_item alt+v o || fail "View, Show order"
shot="$(dirname "$exe")/screenshot.png"
still_picture "$area" "$shot" "$before" || fail "the order badges did not show"
# The README's picture of the editor is this one (copy it to docs/screenshot.png to refresh it);
# the tests write nothing into the sources.
exit_editor
step "ok"
