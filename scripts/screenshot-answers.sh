#!/usr/bin/env bash
# Takes the README picture of the desktop program after a calculation: the built pairo
# runs on a virtual X display (Xvfb) with a settings folder of its own that selects the
# non-inverting amplifier, E12 and 1.0 %; xdotool types the target 4.7 into the target
# box and presses Enter, and ImageMagick's `import` grabs the window with its answers
# into docs/screenshot.png.
#
#   scripts/screenshot-answers.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs xvfb (Xvfb, xvfb-run), xauth, imagemagick, fonts-noto-cjk and xdotool. Where
# openbox is installed, it frames the window as scripts/screenshot.sh does.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshot.png}
pairo=$build/app/pairo
[ -x "$pairo" ] || { echo "no program at $pairo (build the pairo target first)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config/Harrow Works" "$work/runtime"
chmod 700 "$work/runtime"
# The inputs that the bar restores at start: 非反転増幅, E12, 1.0 %.
cat > "$work/config/Harrow Works/ペアロ.conf" <<'CONF'
[Settings]
CalcTypeNo=3
RseriesNo=1003
ErrLimitNo=10
CONF

# The window opens at (50, 50) with 510 x 300 pixels, frame included; the picture is
# that rectangle plus a margin.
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
# The pointer rests over the table, away from the bar's prompts; the caret is already in
# the target box.
xdotool mousemove 470 330
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "4.7"
xdotool key Return
sleep 1.5
import -window root -crop 530x320+40+40 +repage "$OUT"
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -z "$wm" ] || kill "$wm" 2>/dev/null || true
INNER

PAIRO=$pairo OUT=$out XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 800x600x24 -dpi 96 -nolisten tcp" bash "$work/shoot.sh"
echo "wrote $out"
