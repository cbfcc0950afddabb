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

click 48 360  # "LAshghal"
click 296 344 # "RAshghal"
click 48 304  # "Leftroom"
eventually "vacuum in the left room" dark 10 10 117 121
check "right room clear of the vacuum" white 65 57 300 88
check "rubbish shown in the left room" black 41 33 160 208
check "rubbish shown in the right room" black 41 33 296 208

click 207 416 # "clean"
eventually "vacuum in the right room" dark 10 10 317 121
check "left room white" white 202 201 31 72
check "rubbish gone from the right room" white 41 33 296 208
eventually "the text box reads clean-Right-clean-" text_box clean-Right-clean-

click 85 416 # "exit"
expect_exit "exit"
exit $failed
