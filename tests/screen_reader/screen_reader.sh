#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# A blind user's session: Orca on a private desktop (see orca_session.sh), the real program
# started in it, and a walk through the whole window by the keyboard alone, each step's speech
# compared with what it must be (keyboard_walk.py); then "exit" ends the program.
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$0")
. "$here/../../tools/lib/work.sh"
. "$here/../lib/checks.sh"
make_work
session_seconds=240
. "$here/orca_session.sh"
start_orca_session

# Built with the leak checker, the program's allocations are unwound in full, through Qt's AT-SPI
# bridge too, so that the copy of a key the bridge still holds at the end is told from a leak.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0
heard_before=$(wc -l <"$work/spoken")
timeout 200 "$program" 2>"$work/program.log" &
pid=$!
walk_by_ear "$here/keyboard_walk.py" 180 "$heard_before"
# Qt's bridge asks the screen reader whether it takes each key, and gives the key to the program
# anyway when no answer comes in time, saying so on standard error: a busy machine may slow Orca's
# answer. That line alone is no fault of the program's.
sed -i '/^QSpiApplication::keyEventError .*NoReply/d' "$work/program.log"
expect_exit '"exit", pressed by Enter,'
keep_orca_log
exit $failed
