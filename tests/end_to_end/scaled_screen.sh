#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# On a 1920 x 1080 screen at twice the scale, under openbox: the window keeps its designed left
# edge, which fits, and is moved up so that all of it lies on the screen, buttons included.
set -euo pipefail
program=$1
screen=1920x1080
. "$(dirname "$0")/lib/session.sh"
export QT_SCALE_FACTOR=2
start_window_manager
start_program

on_screen() {
    measure && [ $((left + right + top + bottom)) -gt 0 ] && [ $((x - left)) -ge 0 ] &&
        [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le 1920 ] &&
        [ $((y + height + bottom)) -le 1080 ]
}
eventually "all of the framed window lies on the screen" on_screen
echo "frame at $((x - left)),$((y - top)), client $width x $height"
# The frame's one-pixel border is half a pixel at this scale, so the edge may be a pixel off.
between() { [ "$2" -ge "$1" ] && [ "$2" -le "$3" ]; }
check "its left edge is the designed one, at twice the scale" between 442 $((x - left)) 443
check "it is twice the designed width" between 948 $((width + left + right)) 952

scale_num=2
click_on exit
expect_exit "exit, at the bottom of the window"
exit $failed
