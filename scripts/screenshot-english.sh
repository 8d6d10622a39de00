#!/usr/bin/env bash
# Takes the README picture of the English window after a calculation: the same inputs as
# scripts/screenshot-answers.sh (non-inverting amplifier, E12, 1.0 %, target 4.7 typed and
# Enter pressed), with the language stored as English; the picture goes to
# docs/screenshot-english.png.
#
#   scripts/screenshot-english.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs what scripts/screenshot-answers.sh needs.
set -euo pipefail
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
source "$(dirname "$0")/screenshot-common.sh"
shoot_setup screenshot-english.png "$@"

cat > "$work/config/Harrow Works/ペアロ.conf" <<'CONF'
[Settings]
CalcTypeNo=3
RseriesNo=1003
ErrLimitNo=10

[Interface]
Language=en
CONF

shoot_run 800x600x24 '
[ -n "$window" ] || { echo "no window of pairo" >&2; exit 1; }
xdotool mousemove 470 330
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "4.7"
xdotool key Return
sleep 1.5
import -window root -crop 530x320+40+40 +repage "$OUT"'
