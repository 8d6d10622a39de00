#!/usr/bin/env bash
# Takes the README picture of the desktop program after a calculation: a settings folder
# of its own selects the non-inverting amplifier, E12 and 1.0 %; xdotool types the
# target 4.7 into the target box and presses Enter, and the window with its answers goes
# to docs/screenshot.png.
#
#   scripts/screenshot-answers.sh [BUILD_DIR] [OUTPUT_PNG]
#
# PAIRO_SHOT_LANGUAGE stores an interface language in the settings first, and
# PAIRO_SHOT_NAME names the picture in docs/ (scripts/screenshot-english.sh sets both).
#
# Needs xvfb (Xvfb, xvfb-run), xauth, imagemagick, fonts-noto-cjk and xdotool. Where
# openbox is installed, it frames the window as scripts/screenshot.sh does.
set -euo pipefail
command -v xdotool >/dev/null || { echo "xdotool is missing (apt-get install xdotool)" >&2; exit 1; }
source "$(dirname "$0")/screenshot-common.sh"
shoot_setup "${PAIRO_SHOT_NAME:-screenshot.png}" "$@"

# The inputs that the bar restores at start: 非反転増幅, E12, 1.0 %.
cat > "$work/config/Harrow Works/ペアロ.conf" <<'CONF'
[Settings]
CalcTypeNo=3
RseriesNo=1003
ErrLimitNo=10
CONF
if [ -n "${PAIRO_SHOT_LANGUAGE:-}" ]; then
  printf '\n[Interface]\nLanguage=%s\n' "$PAIRO_SHOT_LANGUAGE" >> "$work/config/Harrow Works/ペアロ.conf"
fi

# The window opens at (50, 50) with 510 x 300 pixels, frame included; the picture is
# that rectangle plus a margin. The pointer rests over the table, away from the bar's
# prompts; the caret is already in the target box.
shoot_run 800x600x24 '
[ -n "$window" ] || { echo "no window of pairo" >&2; exit 1; }
xdotool mousemove 470 330
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "4.7"
xdotool key Return
sleep 1.5
import -window root -crop 530x320+40+40 +repage "$OUT"'
