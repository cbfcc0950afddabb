#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Starts the real program under Xvfb and uses it as a person does, with real X input: mark both
# rooms, choose "Leftroom", press "clean", read the screen and the text box, then "exit".
set -euo pipefail
program=$1
. "$(dirname "$0")/lib/session.sh"
start_program

# With no window manager there is no frame: the client area is the designed box.
measure
at_designed_place_and_size || { echo "window placed at $(frame), not $(designed_frame)"; exit 1; }

click_on LAshghal
click_on RAshghal
click_on Leftroom
eventually "vacuum in the left room, and the right room clear of it" vacuum_in left
check "rubbish shown in the left room" black $(area "Rubbish in the left room")
check "rubbish shown in the right room" black $(area "Rubbish in the right room")

click_on clean
eventually "vacuum in the right room" vacuum_in right
check "left room white" white $(area "Left room")
check "rubbish gone from the right room" white $(area "Rubbish in the right room")
log=$(run_log left yes yes)
eventually "the text box reads $log" text_box "$log"

click_on exit
expect_exit "exit"
exit $failed
