#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Under Xvfb at the scales 1, 1.5 and 2, a screen reader (AT-SPI) reads the window's and every
# control's and picture's extents, on the screen and in the window, where they are drawn.
set -euo pipefail
program=$1
here=$(dirname "$0")
screen=1920x1080
. "$here/lib/session.sh"

. "$here/lib/accessibility_bus.sh"
start_accessibility_bus 300
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

driver() { # a command of atspi_driver.py and its arguments
    local status=0
    timeout 60 /usr/bin/python3 "$here/atspi_driver.py" "$@" || status=$?
    if [ "$status" -eq 124 ]; then echo "FAILED: the driver's $1 took more than 60 s"; fi
    [ "$status" -eq 0 ] || failed=1
}

for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale timeout 60 "$program" 2>"$work/program.log" &
    runner=$!
    start_window() {
        pid=$(pgrep -P "$runner") &&
            window=$(timeout 5 xdotool search --onlyvisible --pid "$pid" | head -n 1) &&
            [ -n "$window" ]
    }
    eventually "the window opens at scale $scale" start_window
    if [ -z "${window:-}" ]; then
        echo "the program wrote:"
        cat "$work/program.log"
        exit 1
    fi
    sleep 0.3
    measure
    driver extents "$pid" "$window_facts" "$scale" "$x" "$y" "$width" "$height"
    driver exit "$pid"
    pid=$runner
    expect_exit "\"exit\" at scale $scale"
done
exit $failed
