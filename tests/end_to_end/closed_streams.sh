#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Started with standard input, output or error closed, as some launchers and service managers
# do, and made to print a warning: the program finds the stream open on /dev/null, opens its
# window and ends on "exit", rather than writing the warning into its connection to the display.
set -euo pipefail
program=$1
. "$(dirname "$0")/lib/session.sh"

# Starts the program with descriptor $1 closed and the warning's cause $2 in its environment.
# Without XDG_RUNTIME_DIR Qt makes a runtime folder of its own in the temporary folder: the test's.
start_closed() {
    case $1 in
    0) timeout 30 env TMPDIR="$work" "$2" "$program" <&- 2>/dev/null & ;;
    1) timeout 30 env TMPDIR="$work" "$2" "$program" >&- 2>/dev/null & ;;
    2) timeout 30 env TMPDIR="$work" "$2" "$program" 2>&- & ;;
    esac
    pid=$!
}
opened_on_null() { [ "$(readlink "/proc/$(pgrep -P "$pid")/fd/$1")" = /dev/null ]; }

provocations=(XDG_RUNTIME_DIR= SESSION_MANAGER=local/nowhere:@/tmp/.ICE-unix/0
    'QT_LOGGING_RULES=*.debug=true')
for stream in 0 1 2; do
    for provocation in "${provocations[@]}"; do
        what="descriptor $stream closed, ${provocation%%=*} set to provoke a warning"
        start_closed "$stream" "$provocation"
        window=$(shown_window '^sweeplet$' 20) || true
        check "$what: the window opens" [ -n "$window" ]
        check "$what: the program finds it open on /dev/null" opened_on_null "$stream"
        if [ -n "$window" ]; then
            sleep 0.3
            measure
            click_on exit
        fi
        status=0
        wait "$pid" || status=$?
        check "$what: exit ends the program with status 0 (it ended with $status)" \
            [ "$status" -eq 0 ]
    done
done
exit $failed
