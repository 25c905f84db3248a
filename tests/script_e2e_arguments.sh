#!/usr/bin/env bash
# End to end: the first command-line argument is the file the editor opens, also when its name
# is one of Qt's own options. Files named -reverse, -style and -qwindowtitle are started as a
# shell starts the editor for a file, each in a real X window (Xvfb); each must open with its
# own caption in the title bar, laid out left to right (File, Exit is picked at the left end of
# the menu bar), and the editor must end on it.
set -euo pipefail
exe="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "missing $tool"; exit 1; }
done

work="$(mktemp -d /tmp/kvf-e2e-args-XXXXXX)"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_RUNTIME_DIR="$work"
mkdir -p "$HOME" "$work/files"
unset QT_QPA_PLATFORM

# The server picks a free display itself and names it once it takes connections.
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
display=":$(head -n1 "$work/display")"
export DISPLAY="$display"

xdo() { xdotool "$@" 2>/dev/null; }

# Runs the editor with the arguments and waits for a window titled by the caption.
opens() { # caption arguments...
    local caption="$1"
    shift
    (cd "$work/files" && exec "$exe" "$@") >"$work/app.log" 2>&1 &
    app=$!
    local main
    main=$(timeout 60 xdotool search --sync --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1 || true)
    if [ -z "$main" ]; then
        echo "kvfedit $*: no window titled '$caption'; visible windows:"
        xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null || true
        echo "--- editor"; cat "$work/app.log"
        echo "--- X server $display"; cat "$work/xvfb.log"
        exit 1
    fi
    xdo windowfocus --sync "$main"
    sleep 0.3
    # File is the menu bar's first entry, at its left end unless the layout is mirrored.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdo mousemove $((X + 12)) $((Y + 10)) click 1
    sleep 0.4
    xdo key x
    for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$app" 2>/dev/null; then
        echo "kvfedit $*: the editor did not end after File, Exit"; exit 1
    fi
    app=""
    echo "e2e arguments: kvfedit $* opened '$caption'"
}

for name in -reverse -style -qwindowtitle; do
    printf '%s\r\n' 'KVF_FORM DIALOG DISCARDABLE  0, 0, 200, 140' "CAPTION \"File $name\"" 'BEGIN' 'END' \
        >"$work/files/$name"
done

opens "File -reverse" -reverse
opens "File -style" -style
opens "File -qwindowtitle" -qwindowtitle
# Only the first argument counts; Qt takes none of the others either.
opens "File -style" -style -reverse
echo "e2e arguments: ok"
