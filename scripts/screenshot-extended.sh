#!/usr/bin/env bash
# Takes the README picture of the extended search: a settings folder of its own shows
# the extended bar with E96, at most 3 resistors and a 1 % tolerance, and 直列 within
# 0.1 %; xdotool types the target 7.77k into the target box and presses Enter, and the
# grown window with its answers goes to docs/screenshot-extended.png.
#
#   scripts/screenshot-extended.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs what scripts/screenshot-answers.sh needs: xvfb (Xvfb, xvfb-run), xauth,
# imagemagick, fonts-noto-cjk and xdotool; openbox frames the window where installed.
set -euo pipefail
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
source "$(dirname "$0")/screenshot-common.sh"
shoot_setup screenshot-extended.png "$@"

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

# The picture is the window's client area and around it the frame that the window
# manager drew; the pointer rests below the window, away from the bars' prompts.
shoot_run 1024x768x24 '
[ -n "$window" ] || { echo "no window of pairo" >&2; exit 1; }
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "7.77k"
xdotool key Return
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 20)) $((Y + HEIGHT + 40))
sleep 0.3
import -window root -crop $((WIDTH + 20))x$((HEIGHT + 55))+$((X - 10))+$((Y - 42)) +repage "$OUT"'
