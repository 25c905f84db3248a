#!/usr/bin/env bash
# End to end: the first command-line argument is the file the editor opens, also when its name
# is one of Qt's own options. Files named -reverse, -style and -qwindowtitle are started as a
# shell starts the editor for a file, each in a real X window (Xvfb); each must open with its
# own caption in the title bar, laid out left to right (File, Exit is picked at the left end of
# the menu bar), and the editor must end on it.
set -euo pipefail
exe="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
srcdir="$2"
source "$srcdir/e2e_lib.sh"
mkdir -p "$work/files"
display="$DISPLAY"

# Runs the editor with the arguments and waits for a window titled by the caption.
opens() { # caption arguments...
    local caption="$1"
    shift
    (cd "$work/files" && exec "$exe" "$@") >"$work/app.log" 2>&1 &
    app=$!
    local main
    main=$(window_named 60 "^$caption\$" "$app" || true)
    if [ -z "$main" ]; then
        echo "kvfedit $*: no window titled '$caption'; visible windows:"
        xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null || true
        echo "--- editor"; cat "$work/app.log"
        echo "--- X server $display"; cat "$work/xvfb.log"
        exit 1
    fi
    xdo windowfocus --sync "$main"
    # File is the menu bar's first entry, at its left end unless the layout is mirrored: the
    # first line of text from the window's top is the menu bar's, and its leftmost letter is the
    # entry to press.
    local x y runs=() top bottom left
    read -r x y < <(window_origin "$main")
    for _ in $(seq 50); do
        mapfile -t runs < <(dark_runs "$main" 0 0 400 40)
        [ "${#runs[@]}" -ge 1 ] && break
        sleep 0.1
    done
    [ "${#runs[@]}" -ge 1 ] || { echo "kvfedit $*: no menu bar to be seen"; exit 1; }
    read -r top bottom <<<"${runs[0]}"
    read -r left _ < <(dark_runs "$main" 0 "$top" 400 $((bottom - top + 1)) columns)
    xdo mousemove $((x + left + 3)) $((y + (top + bottom) / 2)) click 1
    wait_until 10 menu_open || { echo "kvfedit $*: the click at the menu bar's left end opened no menu"; exit 1; }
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
