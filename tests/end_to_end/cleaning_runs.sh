#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The eight starting states of a cleaning run (tests/data/cleaning_runs.txt), set up and run with
# real clicks under Xvfb: for each, "start", a room, the marks, "clean"; then the log in the text
# box, the room the vacuum ends in and both rooms clean. Last, "start" takes back marks already
# shown.
set -euo pipefail
program=$1
. "$(dirname "$0")/lib/session.sh"
start_program
measure

runs=$(dirname "$0")/../data/cleaning_runs.txt
while read -r room left right log end; do
    [ "$log" = - ] && log=
    click_on start
    if [ "$room" = left ]; then click_on Leftroom; else click_on Rightroom; fi
    [ "$left" = yes ] && click_on LAshghal
    [ "$right" = yes ] && click_on RAshghal
    eventually "the vacuum stands in the $room room" vacuum_in "$room"
    click_on clean
    what="from the $room room, rubbish left: $left, right: $right"
    eventually "$what: the log reads '$log'" text_box "$log"
    eventually "$what: the vacuum ends in the $end room" vacuum_in "$end"
    check "$what: the left room is clean" white $(area "Rubbish in the left room")
    check "$what: the right room is clean" white $(area "Rubbish in the right room")
done < <(grep -v '^#' "$runs")
check "all eight runs were made" [ "$(grep -vc '^#' "$runs")" -eq 8 ]

# The last run left both marks ticked: "start" clears them, and the clicks tick them again.
click_on start
click_on LAshghal
click_on RAshghal
eventually "both marks show rubbish in both rooms" black $(area "Rubbish in the right room")
check "in the left room too" black $(area "Rubbish in the left room")
click_on start
eventually "start takes the rubbish away from the left room" white $(area "Rubbish in the left room")
check "and from the right room" white $(area "Rubbish in the right room")
click_on exit
expect_exit "exit"
exit $failed
