#!/usr/bin/env bash
# Takes a picture of the desktop program as a person sees it, as it opens on an empty
# settings folder: docs/screenshot-start.png (scripts/screenshot-answers.sh takes
# docs/screenshot.png, scripts/screenshot-extended.sh docs/screenshot-extended.png).
#
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs xvfb (Xvfb, xvfb-run), xauth, imagemagick and fonts-noto-cjk. Where openbox is
# installed, it frames the window (caption, icon, borders); without it the picture
# shows the window's inside only.
set -euo pipefail
source "$(dirname "$0")/screenshot-common.sh"
shoot_setup screenshot-start.png "$@"

# The window opens at (50, 50) with 510 x 300 pixels on an empty store, frame included;
# the picture is that rectangle plus a margin.
shoot_run 800x600x24 'import -window root -crop 530x320+40+40 +repage "$OUT"'
