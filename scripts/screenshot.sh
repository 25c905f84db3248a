#!/usr/bin/env bash
# Takes the README's picture: the example mask open in the editor under Xvfb, a field
# selected, the floating toolbar beside it. Needs a built editor (./run.sh or ./test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
work="$(mktemp -d)"
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/.config" XDG_DATA_HOME="$work/.local/share" XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM
Xvfb :87 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=:87
sleep 1
mkdir -p "$XDG_CONFIG_HOME/Quenby"
printf '[Layout]\nToolbarLeft=100\nToolbarTop=400\n' >"$XDG_CONFIG_HOME/Quenby/KVFEditor.ini"
build/kvfedit docs/example.kvf >/dev/null 2>&1 &
app=$!
main=$(timeout 20 xdotool search --sync --onlyvisible --name '^Customer$' | head -n1)
xdotool windowfocus --sync "$main" 2>/dev/null || true
sleep 1
# The read-only field lies at 120, 100 on the surface; the surface starts about 20 pixels
# below the window's top at 100, 100.
xdotool mousemove 260 225 click 1 2>/dev/null
xdotool mousemove 400 330 2>/dev/null
sleep 0.5
import -window root -crop 440x360+80+90 docs/screenshot.png
echo "docs/screenshot.png written"
