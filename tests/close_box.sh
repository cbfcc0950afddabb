#!/usr/bin/env bash
# Under a window manager that draws a frame: the frame stands at 221,154, the outer size, frame
# included, is 475 x 480, and
# the close box ends the program at once.
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
openbox >"$work/openbox.log" 2>&1 &
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
start_program

# The frame, its place and the outer size, as the window manager and the X server see them now.
measure() {
    IFS=, read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -n 's/.*= //p' | tr -d ' ')
    read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4}
        /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}')
    [ -n "${left:-}" ]
}
framed() { measure && [ $((left + right + top + bottom)) -gt 0 ]; }
placed() { measure && [ $((x - left)) -eq 221 ] && [ $((y - top)) -eq 154 ]; }
outer_size() {
    measure && [ $((width + left + right)) -eq 475 ] && [ $((height + top + bottom)) -eq 480 ]
}
eventually "a frame is drawn" framed
eventually "the frame is placed at 221,154" placed
eventually "the outer size is 475x480, frame included" outer_size
echo "frame $left,$right,$top,$bottom; client $width x $height at $x,$y"

xdotool mousemove $((221 + left + 48)) $((154 + top + 360)) click 1 # "LAshghal", some state
sleep 0.2
wmctrl -c sweeplet
expect_exit "the close box"
exit $failed
