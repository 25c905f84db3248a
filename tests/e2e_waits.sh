# Shared by the end-to-end scripts: waiting for what happens instead of for a time, and the
# places to press found on the screen instead of guessed. Needs xdotool, xprop and ImageMagick's
# import; $app is the editor's process. Each wait is bounded and returns non-zero when what it
# waits for did not come.

# Polls a condition every 50 ms for up to $1 seconds.
wait_until() { # seconds condition...
    local limit=$(( $1 * 20 )) i
    shift
    for ((i = 0; i < limit; i++)); do
        "$@" && return 0
        sleep 0.05
    done
    return 1
}
negate() { ! "$@"; }

# Ends the given processes (empty ones are passed over) and waits for each to go.
stop() { # pid...
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# ---- Files ------------------------------------------------------------------------------------

# What a file is now: its inode, time of its last change to the nanosecond, size and checksum
# ("none" when there is none). A save by a new file renamed into place changes the inode, one
# in place the time; the checksum tells a change within the same clock tick.
file_state() { # path
    if [ -e "$1" ]; then
        echo "$(stat -c '%i %y %s' "$1" 2>/dev/null) $(cksum <"$1" 2>/dev/null)"
    else
        echo none
    fi
}
# Waits until the file is other than it was ($2, from file_state) and stays so from one look to
# the next, so that a write still going on is not read half done.
wait_for_change() { # path state-before [seconds]
    local limit=$(( ${3:-20} * 10 )) i now last=""
    for ((i = 0; i < limit; i++)); do
        now=$(file_state "$1")
        if [ "$now" != "$2" ] && [ "$now" != none ]; then
            [ "$now" = "$last" ] && return 0
            last=$now
        else
            last=""
        fi
        sleep 0.1
    done
    echo "e2e: $1 did not change within ${3:-20} s"
    return 1
}
# Presses the keys and waits for them to write the file. The editor enables its commands on a
# timer a moment after a change, so that keys that come before are passed over: they are
# pressed again while the file stays as it was.
save_with() { # keys path [command that sends keys]
    local before try send="${3:-xdotool key}"
    before=$(file_state "$2")
    for try in $(seq 10); do
        $send "$1" 2>/dev/null
        wait_for_change "$2" "$before" 2 >/dev/null && return 0
    done
    echo "e2e: $1 did not write $2"
    return 1
}

# ---- Windows ----------------------------------------------------------------------------------

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The first visible window whose title matches (of the process, when given), waiting up to $1
# seconds; nothing and status 1 when none comes. Each look is a search of its own: a search
# that meets a window going away meanwhile (a dialog closing) ends without a result, and the
# next look goes on.
window_named() { # seconds title-pattern [pid]
    local limit=$(( $1 * 10 )) i id
    for ((i = 0; i < limit; i++)); do
        id=$(xdotool search --all --onlyvisible ${3:+--pid "$3"} --name "$2" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Whether a menu of the editor is open: a window of its own that passes by the window manager
# (override-redirect), as pop-up menus do, and that is no tooltip.
menu_open() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_TOOLTIP || return 0
    done
    return 1
}
# Opens a menu with its key and, once it is open, takes its item with the item's key.
menu_item() { # menu-key item-key [command that sends keys]
    local send="${3:-xdotool key}"
    $send "$1" 2>/dev/null
    wait_until 10 menu_open || { echo "e2e: the menu of $1 did not open"; return 1; }
    $send "$2" 2>/dev/null
}

# The window's top left corner on the screen, its client area's, whatever a window manager
# puts around it.
window_origin() { # window -> "x y"
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}

# The runs of rows (or of columns) of a box of a window's picture that hold a dark pixel (below
# half brightness): "first last" for each, in the window's pixels.
dark_runs() { # window left top width height [rows|columns]
    import -window "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -depth 8 txt:- 2>/dev/null |
        awk -F'[,: ]+' -v axis="${6:-rows}" -v x0="$2" -v y0="$3" '
            NR > 1 {
                value = $0
                sub(/.*gray\(/, "", value)
                at = axis == "columns" ? $1 : $2
                if (value + 0 < 128) dark[at] = 1
                if (at > last) last = at
            }
            END {
                offset = axis == "columns" ? x0 : y0
                start = -1
                for (i = 0; i <= last + 1; i++) {
                    if ((i in dark) && start < 0) start = i
                    if (!(i in dark) && start >= 0) { print start + offset, i - 1 + offset; start = -1 }
                }
            }'
}

# The top of the design surface within the main window, below its menu bar: the first raster
# point of the window's left edge (the surface's corner, where no item of these masks lies).
surface_top() { # window
    local first _
    read -r first _ < <(dark_runs "$1" 0 0 1 120) || return 1
    [ -n "$first" ] && [ "$first" -gt 0 ] && echo "$first"
}

# The middle of an item of a mask file on the surface, in pixels (two for each of the file's
# units): the first line that matches the pattern, a label's or frame's (after its quoted text
# and id) or a field's (after its name).
item_middle() { # file pattern -> "x y"
    grep -a -m1 -e "$2" "$1" | tr -d '\r' | awk -F, '{
        line = $0
        if (match(line, /"[^"]*"/)) { line = substr(line, RSTART + RLENGTH); n = split(line, f, ","); first = 3 }
        else { n = split(line, f, ","); first = 2 }
        print 2 * f[first] + f[first + 2], 2 * f[first + 1] + f[first + 3]
    }'
}

# ---- Pictures ---------------------------------------------------------------------------------

# A checksum of what a part of the screen shows.
screen_sum() { # geometry (WxH+X+Y)
    import -window root -crop "$1" +repage -depth 8 rgb:- 2>/dev/null | cksum
}
# A picture of a part of the screen once it shows something else than $3 (a screen_sum from
# before, if given) and has stopped changing: two looks in a row alike.
still_picture() { # geometry picture [sum-before]
    local previous="" now
    for _ in $(seq 100); do
        now=$(screen_sum "$1")
        if [ "$now" = "$previous" ] && [ "$now" != "${3:-}" ]; then
            import -window root -crop "$1" +repage -strip "$2" 2>/dev/null && return 0
        fi
        previous=$now
        sleep 0.1
    done
    echo "e2e: the screen at $1 did not settle on a new picture"
    return 1
}
