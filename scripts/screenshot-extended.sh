#!/usr/bin/env bash
# Takes the README picture of the extended search: the built pairo runs on a virtual X
# display (Xvfb) with a settings folder of its own that shows the extended bar with E96,
# at most 3 resistors and a 1 % tolerance, and 直列 within 0.1 %; xdotool types the
# target 7.77k into the target box and presses Enter, and ImageMagick's `import` grabs
# the grown window with its answers into docs/screenshot-extended.png.
#
#   scripts/screenshot-extended.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs what scripts/screenshot-answers.sh needs: xvfb (Xvfb, xvfb-run), xauth,
# imagemagick, fonts-noto-cjk and xdotool; openbox frames the window where installed.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshot-extended.png}
pairo=$build/app/pairo
[ -x "$pairo" ] || { echo "no program at $pairo (build the pairo target first)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Harrow Works" "$work/runtime"
chmod 700 "$work/runtime"
# 直列 within 0.1 %, and the extended bar shown: E96, at most 3 resistors, 1 %.
cat > "$work/config/Harrow Works/ペアロ.conf" <<'CONF'
[Settings]
CalcTypeNo=0
RseriesNo=1004
ErrLimitNo=1

[Extended]
Visible=1
Series=3
Resistors=3
Shapes=0
Tolerance=1
CONF

cat > "$work/shoot.sh" <<'INNER'
set -euo pipefail
wm=
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
fi
"$PAIRO" &
pid=$!
window=""
for _ in $(seq 1 100); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || { echo "pairo ended early" >&2; exit 1; }
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
done
[ -n "$window" ] || { echo "no window of pairo" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "7.77k"
xdotool key Return
sleep 1.5
# The window's client area, and around it the frame that the window manager drew.
eval "$(xdotool getwindowgeometry --shell "$window")"
# The pointer rests below the window, away from the bars' prompts.
xdotool mousemove $((X + 20)) $((Y + HEIGHT + 40))
sleep 0.3
import -window root -crop $((WIDTH + 20))x$((HEIGHT + 55))+$((X - 10))+$((Y - 42)) +repage "$OUT"
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -z "$wm" ] || kill "$wm" 2>/dev/null || true
INNER

PAIRO=$pairo OUT=$out XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -nolisten tcp" bash "$work/shoot.sh"
echo "wrote $out"
