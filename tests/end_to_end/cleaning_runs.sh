#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The eight starting states of a cleaning run, set up and run with real clicks under Xvfb: for
# each, "start", a room, the marks, "clean"; then the log in the text box, the room the vacuum
# ends in and both rooms clean. Last, "start" takes back marks already shown.
set -euo pipefail
program=$1
. "$(dirname "$0")/lib/session.sh"
start_program
measure

in_room() { # left|right: the vacuum's body is drawn there
    if [ "$1" = left ]; then dark 10 10 117 121; else dark 10 10 317 121; fi
}
# What Ctrl+C copies from the text box; a box with nothing in it copies nothing, and the
# clipboard keeps what it held.
log_is() {
    printf '(nothing)' | timeout 2 xclip -selection clipboard
    click 100 42
    xdotool key ctrl+a ctrl+c
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "${1:-(nothing)}" ]
}

while read -r room left right log end; do
    [ "$log" = - ] && log=
    click 325 413 # "start"
    if [ "$room" = left ]; then click 48 304; else click 296 300; fi
    [ "$left" = yes ] && click 48 360  # "LAshghal"
    [ "$right" = yes ] && click 296 344 # "RAshghal"
    eventually "the vacuum stands in the $room room" in_room "$room"
    click 207 416 # "clean"
    what="from the $room room, rubbish left: $left, right: $right"
    eventually "$what: the log reads '$log'" log_is "$log"
    eventually "$what: the vacuum ends in the $end room" in_room "$end"
    check "$what: the left room is clean" white 41 33 160 208
    check "$what: the right room is clean" white 41 33 296 208
done <<'RUNS'
right no  no  -                   right
right no  yes Clean-              right
right yes no  Left-Clean-         left
right yes yes Clean-Left-Clean-   left
left  no  no  -                   left
left  yes no  clean-              left
left  no  yes Right-clean-        right
left  yes yes clean-Right-clean-  right
RUNS

# The last run left both marks ticked: "start" clears them, and the clicks tick them again.
click 325 413
click 48 360
click 296 344
eventually "both marks show rubbish in both rooms" black 41 33 296 208
check "in the left room too" black 41 33 160 208
click 325 413 # "start"
eventually "start takes the rubbish away from the left room" white 41 33 160 208
check "and from the right room" white 41 33 296 208
click 85 416 # "exit"
expect_exit "exit"
exit $failed
