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

frame=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
IFS=, read -r left right top bottom <<<"$frame"
read -r width height < <(xwininfo -id "$window" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
read -r x y < <(xwininfo -id "$window" | awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} END{print x, y}')
check "frame placed at $((x - left)),$((y - top))" [ $((x - left)) -eq 221 -a $((y - top)) -eq 154 ]
check "a frame of $frame is drawn" [ $((left + right + top + bottom)) -gt 0 ]
check "outer size $((width + left + right))x$((height + top + bottom)) is 475x480" \
    [ $((width + left + right)) -eq 475 -a $((height + top + bottom)) -eq 480 ]

xdotool mousemove $((221 + left + 48)) $((154 + top + 360)) click 1 # "LAshghal", some state
sleep 0.2
wmctrl -c sweeplet
expect_exit "the close box"
exit $failed
