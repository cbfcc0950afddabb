#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# When the X server goes away under the program, it ends with status 1 and Qt's one line about
# the lost connection, not with a crash.
set -euo pipefail
program=$1
. "$(dirname "$0")/lib/session.sh"
start_program
measure
click_on LAshghal
sleep 0.2

kill "$xvfb_pid"
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
status=0
wait "$pid" || status=$?
check "the program ends with status 1 (it ended with $status)" [ "$status" -eq 1 ]
lines=$(grep -vc "X11 connection broke" "$work/program.log" || true)
check "it says only that the connection to the display broke" [ "$lines" -eq 0 ]
[ "$lines" -eq 0 ] || cat "$work/program.log"
exit $failed
