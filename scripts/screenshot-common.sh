# Shared by the screenshot scripts (sourced, not run): the built pairo on a virtual X
# display (Xvfb) with a settings folder of its own, framed by openbox where installed.
#
#   shoot_setup DEFAULT_PNG [BUILD_DIR] [OUTPUT_PNG]   sets $pairo, $out and $work;
#                                                      the settings go to $work/config
#   shoot_run SCREEN BODY                              runs BODY once the window is up
#   desk_run SCREEN BODY                               the same, without naming a picture
#
# BODY is bash that sees $pid (the program), $window (its X window, when xdotool is
# installed) and $OUT, and grabs the picture with ImageMagick's `import`. It may call
# `frame_of WINDOW`, which prints "x y width height" of the frame that the window
# manager drew round the window (xwininfo and xprop, from x11-utils).

shoot_setup() {
    local root
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    local build=${2:-$root/build}
    out=${3:-$root/docs/$1}
    pairo=$build/app/pairo
    [ -x "$pairo" ] || { echo "no program at $pairo (build the pairo target first)" >&2; exit 1; }
    mkdir -p "$(dirname "$out")"
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -p "$work/config/Harrow Works" "$work/runtime"
    chmod 700 "$work/runtime"
}

shoot_run() {
    desk_run "$@"
    echo "wrote $out"
}

desk_run() {
    local screen=$1 body=$2
    {
        cat <<'START'
set -euo pipefail
frame_of() {
    local info x y w h ext l r t b
    info=$(xwininfo -id "$1")
    x=$(sed -n "s/.*Absolute upper-left X: *//p" <<<"$info")
    y=$(sed -n "s/.*Absolute upper-left Y: *//p" <<<"$info")
    w=$(sed -n "s/^ *Width: *//p" <<<"$info")
    h=$(sed -n "s/^ *Height: *//p" <<<"$info")
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n "s/.*= //p" | tr -d " ")
    IFS=, read -r l r t b <<<"${ext:-0,0,0,0}"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
wm=
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
fi
"$PAIRO" &
pid=$!
window=""
# Wait for the window to map (and paint, where xdotool cannot tell).
for _ in $(seq 1 100); do
    sleep 0.1
    kill -0 "$pid" 2>/dev/null || { echo "pairo ended early" >&2; exit 1; }
    if command -v xdotool >/dev/null 2>&1; then
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
    fi
done
sleep 0.5
START
        printf '%s\n' "$body"
        cat <<'END'
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -z "$wm" ] || kill "$wm" 2>/dev/null || true
END
    } > "$work/shoot.sh"
    PAIRO=$pairo OUT=$out XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb \
        xvfb-run -a -s "-screen 0 $screen -dpi 96 -nolisten tcp" bash "$work/shoot.sh"
}
