#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Under a window manager that draws a frame: the frame stands at 221,154, the outer size, frame
# included, is 475 x 480, and the close box ends the program at once.
set -euo pipefail
program=$1
. "$(dirname "$0")/lib/session.sh"
start_window_manager
start_program

framed() { measure && [ $((left + right + top + bottom)) -gt 0 ]; }
eventually "a frame is drawn" framed
eventually "the frame is at the designed place and size, $(designed_frame)" at_designed_place_and_size
echo "frame $left,$right,$top,$bottom; client $width x $height at $x,$y"

click_on LAshghal
sleep 0.2
wmctrl -c sweeplet
expect_exit "the close box"
exit $failed
