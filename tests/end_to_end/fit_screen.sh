#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# At twice the scale on a screen too low for the window (QT_FONT_DPI=192, or Xft.dpi: 192 as a
# desktop sets it), under openbox: the window is laid out at the largest scale that fits, fills
# the screen's height, and every control is whole and works, the world's positions unchanged.
set -euo pipefail
program=$1
screen=$2
dpi_from=$3
. "$(dirname "$0")/lib/session.sh"
start_window_manager
case $dpi_from in
font-dpi) export QT_FONT_DPI=192 ;;
xft) timeout 5 xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:	192' ;;
esac
work_area
start_program

# The scale the controls are drawn at on the screen, as the fraction num/den: twice the designed
# one unless the designed size outside, so scaled, would not fit the work area.
read -r _ _ designedWidth designedHeight < <(window_place)
scale_num=2 scale_den=1
if [ $((areaWidth * scale_den)) -lt $((designedWidth * scale_num)) ] ||
    [ $((areaHeight * scale_den)) -lt $((designedHeight * scale_num)) ]; then
    if [ $((areaWidth * designedHeight)) -lt $((areaHeight * designedWidth)) ]; then
        scale_num=$areaWidth scale_den=$designedWidth
    else
        scale_num=$areaHeight scale_den=$designedHeight
    fi
fi
echo "controls drawn at $scale_num/$scale_den of their designed size on a work area of" \
    "${areaWidth}x$areaHeight"

on_screen() {
    measure && [ $((left + right + top + bottom)) -gt 0 ] && [ $((x - left)) -ge 0 ] &&
        [ $((y - top)) -ge 0 ] && [ $((x + width + right)) -le "$areaWidth" ] &&
        [ $((y + height + bottom)) -le "$areaHeight" ]
}
eventually "all of the framed window lies on the screen" on_screen
outer_height=$((height + top + bottom))
echo "frame at $((x - left)),$((y - top)) $((width + left + right))x$outer_height"
# A client is a whole number of the window's pixels, two of the screen's: with a frame an odd
# number of pixels tall, one pixel of the screen's height stays free.
check "the frame fills the screen's height ($outer_height of $areaHeight)" \
    [ "$outer_height" -ge $((areaHeight - 1)) ]
check "every control lies within the client area" \
    [ "$width" -ge "$(scaled 449)" ] && [ "$height" -ge "$(scaled 433)" ]

# Clicks at a control's designed place and the areas checked are scaled as the window is drawn.
rubbish_left() { black $(area "Rubbish in the left room"); }
click_on LAshghal
eventually "LAshghal marks the left room" rubbish_left
click_on Leftroom
eventually "Leftroom moves the vacuum to the left room" vacuum_in left
click_on RAshghal
eventually "RAshghal marks the right room" black $(area "Rubbish in the right room")
click_on clean
eventually "clean cleans both rooms, the vacuum ending in the right room" \
    white $(area "Rubbish in the right room")
log=$(run_log left yes yes)
eventually "and the text box reads $log" text_box "$log"
# "clean" leaves the marks ticked; once "start" has cleared them, a click on one marks again.
click_on start
sleep 0.3
click_on LAshghal
eventually "start clears the marks: LAshghal marks the left room again" rubbish_left
click_on exit
expect_exit "exit, at the bottom of the window"
exit $failed
