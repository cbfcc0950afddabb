#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes a screenshot of the window, framed by a window manager, with rubbish marked in both
# rooms and the vacuum chosen into the left room.
set -euo pipefail
program=$1
output=$2
. "$(dirname "$0")/lib/xsession.sh"
start_window_manager
start_program
measure
for control in LAshghal RAshghal Leftroom; do
    click_on "$control"
    sleep 0.15
done
xdotool mousemove 0 0
sleep 0.3
read -r frameLeft frameTop frameWidth frameHeight < <(window_place)
import -window root -crop "${frameWidth}x$frameHeight+$frameLeft+$frameTop" +repage "$output"
echo "wrote $output"
