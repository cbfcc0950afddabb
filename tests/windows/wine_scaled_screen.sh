#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The Windows program under Wine at a DPI setting on a screen, with no window manager: all of its
# window lies on the screen, to the last column and row of the screen's pixels, and its buttons
# work there.
#
#   tests/windows/wine_scaled_screen.sh PROGRAM.exe DPI WIDTHxHEIGHT
set -euo pipefail
program=$1
dpi=$2
screen=$3
. "$(dirname "$0")/../end_to_end/lib/session.sh"
set_wine_dpi "$dpi"
start_program
screenWidth=${screen%x*} screenHeight=${screen#*x}

on_screen() {
    measure && [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + width)) -le "$screenWidth" ] &&
        [ $((y + height)) -le "$screenHeight" ]
}
eventually "at $dpi DPI the window lies on the $screen screen" on_screen
echo "client at $x,$y, $width x $height"
# "exit" in the middle of its designed place, at the scale the window is drawn at: with Wine's
# own frame, a title bar alone, the client is as wide as the designed window.
read -r exitX exitY < <(centre exit)
read -r _ _ designedWidth _ < <(window_place)
click $((exitX * width / designedWidth)) $((exitY * width / designedWidth))
expect_exit "exit"
exit $failed
