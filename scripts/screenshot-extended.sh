#!/usr/bin/env bash
# Takes the README picture of the extended search: a settings folder of its own shows
# the extended bar with the operation bar's E24, at most 3 resistors and a 5 % tolerance,
# and 直列; xdotool types the target 1.234k and the limit 0.01 % and presses Enter, and
# the grown window with its answers of three resistors, frame and all and nothing
# round it, goes to docs/screenshot-extended.png.
#
#   scripts/screenshot-extended.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs what scripts/screenshot-answers.sh needs: xvfb (Xvfb, xvfb-run), xauth,
# imagemagick, fonts-noto-cjk, xdotool and x11-utils; openbox frames the window.
set -euo pipefail
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
source "$(dirname "$0")/screenshot-common.sh"
shoot_setup screenshot-extended.png "$@"

# 直列 with E24, and the extended bar shown: the base series, at most 3 resistors, 5 %.
cat > "$work/config/Harrow Works/ペアロ.conf" <<'CONF'
[Settings]
CalcTypeNo=0
RseriesNo=1004
ErrLimitNo=1

[Extended]
Visible=1
Series=0
Resistors=3
Shapes=0
Tolerance=5
CONF

# The limit takes two decimals only as typed (the settings keep tenths). The pointer
# rests below the window, away from the bars' prompts and out of the picture.
shoot_run 1024x768x24 '
[ -n "$window" ] || { echo "no window of pairo" >&2; exit 1; }
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "1.234k"
xdotool key Tab ctrl+a
xdotool type --delay 50 "0.01"
xdotool key Return
sleep 1.5
read -r fx fy fw fh < <(frame_of "$window")
xdotool mousemove $((fx + 20)) $((fy + fh + 40))
sleep 0.3
import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$OUT"'
