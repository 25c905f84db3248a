# Shared by the end-to-end scripts: a private HOME and XDG tree, an Xvfb display of its own,
# the editor started on it, and small xdotool helpers. Source it with the editor's path in $exe
# and the tests' folder in $srcdir.

for tool in Xvfb xdotool xprop xwininfo import; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done
source "$srcdir/e2e_waits.sh"

work="$(mktemp -d /tmp/kvf-e2e-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM

# The server picks a free display itself and names it once it takes connections, so that
# several runs at once never share one. -noreset: the server would reset whenever its last
# client left (a search for a window before the editor has connected, the editor between two
# starts), and turn the next client away while it does.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
app="" wm=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    stop "$wm"
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

step() { echo "e2e: $*"; }

# Starts openbox on the display (its pid in $wm, stopped at the end) and waits until it manages
# windows. The scripts that run once without a window manager and once under one call it
# between the two.
start_openbox() {
    command -v openbox >/dev/null || { echo "missing openbox"; exit 1; }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0; sleep 0.1; done
    echo "openbox did not start"; cat "$work/openbox.log"; exit 1
}
# A moment for the editor's event loop between the steps of a gesture, where nothing outside
# shows that it is done; never before reading a result. The editor enables its commands on a
# timer (every 100 ms) after each change, and a shortcut whose command is still disabled is
# passed over: a key that needs what the last step enabled (Ctrl+Z after an edit, Ctrl+Y after
# an undo) comes after a pause.
pause() { sleep "${1:-0.3}"; }
xdo() { xdotool "$@" 2>/dev/null; }

# Starts the editor with the given arguments and waits for its main window, titled $1, to show
# the surface, and for the program to be active: its floating toolbar shows only then. ox, oy:
# the surface's top left corner on the screen.
start_editor() {
    local title="$1"
    shift
    "$exe" "$@" >"$work/app.log" 2>&1 &
    app=$!
    main=$(window_named 20 "^$title\$" "$app") || { echo "the main window did not appear"; cat "$work/app.log"; exit 1; }
    xdo windowfocus --sync "$main"
    window_named 20 '^Brixon KVF Editor$' "$app" >/dev/null || { echo "the toolbar did not appear"; cat "$work/app.log"; exit 1; }
    find_surface
    # The commands start as an empty document has them and take the opened file's states at the
    # first tick of the editor's timer, 100 ms after the start: Ctrl+A before it is passed over.
    pause 0.5
}

# The surface's corner on the screen, once the main window has painted it.
find_surface() {
    local top="" x y
    for _ in $(seq 100); do
        top=$(surface_top "$main") && break
        sleep 0.1
    done
    [ -n "$top" ] || { echo "the main window shows no surface"; cat "$work/app.log"; exit 1; }
    read -r x y < <(window_origin "$main")
    ox=$x
    oy=$((y + top))
}

# Drags with the left button: x y dx dy, in surface coordinates.
drag() {
    xdo mousemove $((ox + $1)) $((oy + $2))
    pause 0.2
    xdo mousedown 1
    pause 0.2
    xdo mousemove $((ox + $1 + $3 / 2)) $((oy + $2 + $4 / 2))
    pause 0.2
    xdo mousemove $((ox + $1 + $3)) $((oy + $2 + $4))
    pause 0.2
    xdo mouseup 1
    pause
}

# Waits for a visible window whose title matches and prints its id; says so on stderr and
# returns 1 when none comes (call it as "id=$(wait_window ...) || exit 1").
wait_window() { # title-pattern [seconds]
    window_named "${2:-20}" "$1" "$app" && return 0
    echo "no window titled $1 appeared" >&2
    cat "$work/app.log" >&2
    return 1
}
# Waits for a window to go; fails when it stays.
wait_gone() { # window what
    wait_until 20 negate viewable "$1" || { echo "$2 did not close"; cat "$work/app.log"; exit 1; }
}

# Saves through File, Save as and the real file dialog, under the path $1 (without .kvf), and
# waits for the file to be written and the dialog to go.
save_as() {
    local before dialog
    before=$(file_state "$1.kvf")
    xdo windowfocus --sync "$main"
    menu_item alt+f a || exit 1
    dialog=$(wait_window '^Save As$') || exit 1
    xdo windowfocus --sync "$dialog"
    pause 0.3
    xdo key ctrl+a
    xdo type --delay 20 "$1"
    xdo key Return
    wait_for_change "$1.kvf" "$before" || { cat "$work/app.log"; exit 1; }
    wait_gone "$dialog" "the file dialog"
    xdo windowfocus --sync "$main"
}

# Saves with Ctrl+S and waits for the file to be written.
save_keys() { # path
    xdo windowfocus --sync "$main"
    save_with ctrl+s "$1" || { cat "$work/app.log"; exit 1; }
}

# Ends the editor through File, Exit and waits for it to go.
exit_editor() {
    xdo windowfocus --sync "$main"
    menu_item alt+f x || exit 1
    # A large mask takes a while to let go of its controls.
    for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        echo "the editor did not end after File, Exit"; exit 1
    fi
    app=""
}

# Compares a written file with the expected lines (given as arguments, CR LF added).
expect_file() {
    local target="$1"
    shift
    local expected="$work/expected.kvf"
    printf '%s\r\n' "$@" >"$expected"
    if ! cmp -s "$expected" "$target"; then
        echo "written file differs from the expected bytes"
        echo "--- expected"; cat -A "$expected"
        echo "--- written"; [ -f "$target" ] && cat -A "$target" || echo "(no file)"
        echo "--- log"; cat "$work/app.log"
        exit 1
    fi
}
