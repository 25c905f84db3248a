# Shared by the end-to-end scripts: a private HOME and XDG tree, an Xvfb display of its own,
# the editor started on it, and small xdotool helpers. Source it with the editor's path in $exe.

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work="$(mktemp -d /tmp/kvf-e2e-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM

# The server picks a free display itself and names it once it takes connections, so that
# several runs at once never share one.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

step() { echo "e2e: $*"; }
pause() { sleep "${1:-0.4}"; }
xdo() { xdotool "$@" 2>/dev/null; }

# Starts the editor with the given arguments and waits for its main window, titled $1.
start_editor() {
    local title="$1"
    shift
    "$exe" "$@" >"$work/app.log" 2>&1 &
    app=$!
    main=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -n1)
    [ -n "$main" ] || { echo "the main window did not appear"; cat "$work/app.log"; exit 1; }
    xdo windowfocus --sync "$main"
    pause 1
    # The surface lies under the menu bar, about 20 pixels high: surface y = window y + 20 give
    # or take a few pixels; every press lands well inside its item whatever the exact height.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    ox=$X
    oy=$((Y + 20))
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
    pause 0.3
}

# Saves through File, Save as and the real file dialog, under the path $1 (without .kvf).
save_as() {
    xdo windowfocus --sync "$main"
    pause 0.3
    xdo key alt+f
    pause 0.4
    xdo key a
    local dialog
    dialog=$(timeout 20 xdotool search --sync --onlyvisible --name 'Save' 2>/dev/null | head -n1)
    xdo windowfocus --sync "$dialog"
    pause 0.5
    xdo key ctrl+a
    xdo type --delay 20 "$1"
    xdo key Return
    pause 0.8
}

# Ends the editor through File, Exit and waits for it to go.
exit_editor() {
    xdo windowfocus --sync "$main"
    pause 0.3
    xdo key alt+f
    pause 0.4
    xdo key x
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
