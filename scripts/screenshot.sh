#!/usr/bin/env bash
# Takes a picture of the desktop program as a person sees it: the built pairo runs on a
# virtual X display (Xvfb) with an empty settings folder of its own, and ImageMagick's
# `import` grabs the screen around the window into docs/screenshot-start.png (the
# window as it opens; scripts/screenshot-answers.sh takes docs/screenshot.png).
#
#   scripts/screenshot.sh [BUILD_DIR] [OUTPUT_PNG]
#
# Needs xvfb (Xvfb, xvfb-run), xauth, imagemagick and fonts-noto-cjk. Where openbox is
# installed, it frames the window (caption, icon, borders); without it the picture
# shows the window's inside only.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$root/docs/screenshot-start.png}
pairo=$build/app/pairo
[ -x "$pairo" ] || { echo "no program at $pairo (build the pairo target first)" >&2; exit 1; }
mkdir -p "$(dirname "$out")"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime"
chmod 700 "$work/runtime"

# The window opens at (50, 50) with 510 x 300 pixels on an empty store, frame included;
# the picture is that rectangle plus a margin.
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
# Give the window time to map and paint.
for _ in $(seq 1 50); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || { echo "pairo ended early" >&2; exit 1; }
done
import -window root -crop 530x320+40+40 +repage "$OUT"
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -z "$wm" ] || kill "$wm" 2>/dev/null || true
INNER

PAIRO=$pairo OUT=$out XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 800x600x24 -dpi 96 -nolisten tcp" bash "$work/shoot.sh"
echo "wrote $out"
