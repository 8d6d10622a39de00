#!/usr/bin/env bash
# Checks what only a real X server with a window manager shows: the built pairo runs
# on a virtual display (Xvfb) framed by openbox, xdotool drives it by the keyboard,
# and xwininfo and xprop read where its windows stand, frame included.
#
#   scripts/check-desktop.sh [BUILD_DIR]
#
# Each check prints "ok" or "FAIL" with what it saw; the script fails when any failed.
# Needs xvfb (Xvfb, xvfb-run), xauth, openbox, xdotool and x11-utils (xwininfo, xprop).
set -euo pipefail
for tool in xdotool xwininfo xprop openbox; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (see scripts/deps.sh)" >&2; exit 1; }
done
source "$(dirname "$0")/screenshot-common.sh"
shoot_setup unused.png "${1:-}" /dev/null

# The checks run in the display's shell: $pid is the program, $window its main window.
desk_run 1280x1024x24 '
failed=0
check() { # NAME CONDITION-STATUS DETAILS
    if [ "$2" -eq 0 ]; then echo "ok   $1"; else echo "FAIL $1: $3"; failed=1; fi
}
# The window that the keys opened (active and not the main window), or nothing.
opened_window() {
    local w
    for _ in $(seq 1 30); do
        sleep 0.1
        w=$(xdotool getactivewindow 2>/dev/null || true)
        [ -n "$w" ] && [ "$w" != "$window" ] && { echo "$w"; return; }
    done
}
# Opens a box with the keys in $2 and checks that it stands centred on the main window.
check_centred() {
    local name=$1 keys=$2 box mx my mw mh bx by bw bh dx dy
    xdotool windowfocus --sync "$window"
    eval "$keys"
    box=$(opened_window)
    if [ -z "$box" ]; then check "$name opens" 1 "no window opened"; return; fi
    sleep 0.3
    read -r mx my mw mh < <(frame_of "$window")
    read -r bx by bw bh < <(frame_of "$box")
    dx=$(( (2 * bx + bw) - (2 * mx + mw) )); dy=$(( (2 * by + bh) - (2 * my + mh) ))
    # Twice the offset of the centres: within 3 px either way (the frame of a dialog may
    # differ a little from that of the main window, as a border that resizes).
    check "$name is centred on the main window" $(( dx < -6 || dx > 6 || dy < -6 || dy > 6 )) \
        "main $mx,$my ${mw}x$mh, box $bx,$by ${bw}x$bh: centre off by $((dx / 2)),$((dy / 2))"
    xdotool key Escape
    sleep 0.5
}

[ -n "$window" ] || { echo "FAIL no window of pairo"; exit 1; }
ext=$(xprop -id "$window" _NET_FRAME_EXTENTS)
[[ "$ext" == *=* ]] || { echo "FAIL the window manager drew no frame ($ext)"; exit 1; }

# In the middle of the screen, with room round it for the larger save dialog.
xdotool windowmove --sync "$window" 400 300
sleep 0.3
check_centred "the about box" "xdotool key alt+h; sleep 0.3; xdotool key a"
check_centred "a message box" "xdotool type abc; xdotool key Return"
check_centred "the save dialog" "xdotool key ctrl+a; xdotool type 5k; xdotool key Return; sleep 0.5; xdotool key ctrl+s"

# Shift+F10 in the target box opens its edit menu, a window of its own.
xdotool windowfocus --sync "$window"
before=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
xdotool key shift+F10
sleep 0.7
after=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
check "Shift+F10 in the target box opens its edit menu" $(( after <= before )) "visible windows $before, then $after"
xdotool key Escape

# The operation bar dragged by its handle out of the window floats in a window of its
# own; dragged by its caption onto the menu bar of the window, it docks again.
drag() { # X0 Y0 X1 Y1: the left button held from one point to the other, in steps
    xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $(( $1 + ($3 - $1) * i / 10 )) $(( $2 + ($4 - $2) * i / 10 )); sleep 0.05
    done
    xdotool mouseup 1; sleep 0.8
}
read -r mx my mw mh < <(frame_of "$window")
eval "$(xwininfo -id "$window" | sed -n "s/.*Absolute upper-left X: */cx=/p; s/.*Absolute upper-left Y: */cy=/p")"
drag $((cx + 4)) $((cy + 45)) $((cx + 100)) $((my + mh + 150))
floating=$(xdotool search --onlyvisible --pid "$pid" | grep -v "^$window\$" | head -n 1 || true)
check "the operation bar floats in a window of its own" $([ -n "$floating" ]; echo $?) "no second window"
if [ -n "$floating" ]; then
    eval "$(xwininfo -id "$floating" | sed -n "s/.*Absolute upper-left X: */fx=/p; s/.*Absolute upper-left Y: */fy=/p")"
    drag $((fx + 80)) $((fy + 6)) $((cx + 250)) $((cy + 8))
    left=$(xdotool search --onlyvisible --pid "$pid" | grep -vc "^$window\$" || true)
    check "dropped by its caption on the menu bar, the bar docks" $(( left != 0 )) "$left floating windows left"
fi

# Near the right edge, the extended bar grows the window to its width, moved left to
# stay on the screen; hidden again, the window comes back to where it was.
xdotool windowmove --sync "$window" 850 100
sleep 0.3
read -r x0 y0 w0 h0 < <(frame_of "$window")
xdotool windowfocus --sync "$window"
xdotool key alt+v; sleep 0.3; xdotool key e; sleep 0.7
read -r x1 y1 w1 h1 < <(frame_of "$window")
check "the extended bar keeps the window on the screen" $(( x1 + w1 > 1280 || x1 >= x0 || w1 < 760 )) \
    "before $x0,$y0 ${w0}x$h0, with the bar $x1,$y1 ${w1}x$h1"
xdotool key alt+v; sleep 0.3; xdotool key e; sleep 0.7
read -r x2 y2 w2 h2 < <(frame_of "$window")
check "hiding the extended bar gives the place and size back" $(( x2 != x0 || y2 != y0 || w2 != w0 || h2 != h0 )) \
    "before $x0,$y0 ${w0}x$h0, after $x2,$y2 ${w2}x$h2"

[ "$failed" -eq 0 ] || exit 1
'
echo "desktop checks passed"
