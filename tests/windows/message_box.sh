#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# A Windows program whose window cannot be created, under Wine: started with a standard error, it
# writes its one line there and ends with status 1; started from the desktop, with none, it shows
# the line in a message box, and ends with status 1 once the user has read it and pressed Enter.
set -euo pipefail
program=$1
reader=$2 # prints the text of a message box, read from Windows
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
. "$(dirname "$0")/../../tools/lib/wine.sh"
make_work
start_xvfb "$work"
start_wine "$work"
line="broken_window: cannot create the window TTestForm: no resource :/window/Form1.dfm"

status=0
timeout 60 wine "$program" 2>"$work/stderr" || status=$?
check "with a standard error it ends with status 1 ($status)" [ "$status" -eq 1 ]
check "and writes the one line there" [ "$(tr -d '\r' <"$work/stderr")" = "$line" ]
check "and shows no message box" [ -z "$(xdotool search --name '^broken_window$' 2>/dev/null)" ]

# Windows' start, as the desktop does, starts a program with no console to hand it standard
# streams, and waits for it and takes its status.
timeout 60 wine start /wait /unix "$program" &
pid=$!
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^broken_window$' | head -n 1) || true
check "without one it shows a message box named after the program" [ -n "$box" ]
if [ -n "$box" ]; then
    text=$(timeout 30 wine "$reader" broken_window | tr -d '\r') || true
    check "the box holds the one line ($text)" [ "$text" = "$line" ]
    check "the program waits for the user to read it" kill -0 "$pid"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
fi
status=0
wait "$pid" || status=$?
check "after Enter it ends with status 1 ($status)" [ "$status" -eq 1 ]
exit $failed
