#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# With no display to open the window on, the program says which display it tried, in one line on
# standard error, and ends with status 1, not with Qt's abort; a dead Wayland display beside a
# working X display does not stop it, and what Qt says of it is written as Qt writes it.
set -euo pipefail
program=$(realpath "$1")
. "$(dirname "$0")/lib/session.sh"

# A description, the whole line the program must write, then the environment of the start.
no_display() {
    local what=$1 line="sweeplet: no display to open the window on; tried $2"
    shift 2
    local status=0
    # Core files are allowed, so that a crash would leave one.
    (cd "$work" && ulimit -S -c "$(ulimit -H -c)" &&
        timeout 20 env -u QT_QPA_PLATFORM "$@" "$program") >"$work/out" 2>"$work/err" || status=$?
    check "$what: status 1 (it was $status)" [ "$status" -eq 1 ]
    check "$what: nothing on standard output" [ ! -s "$work/out" ]
    check "$what: standard error holds the one line '$line'" \
        [ "$(cat "$work/err")" = "$line" ]
    [ "$status" -eq 1 ] && [ "$(cat "$work/err")" = "$line" ] || cat "$work/err"
}
no_display "DISPLAY unset" 'an X display (DISPLAY is not set)' -u DISPLAY
no_display "DISPLAY naming no server" 'the X display ":69"' DISPLAY=:69
no_display "a nonsense DISPLAY" 'the X display "no:such:display"' DISPLAY=no:such:display
no_display "a dead WAYLAND_DISPLAY and no DISPLAY" \
    'the Wayland display "dead" and an X display (DISPLAY is not set)' -u DISPLAY WAYLAND_DISPLAY=dead
no_display "the Wayland platform with a dead socket" 'the Wayland display "dead"' \
    QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=dead
no_display "the Wayland platform and no WAYLAND_DISPLAY" 'the Wayland display "wayland-0"' \
    -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland
no_display "a platform Qt does not have" 'the platform "nope", which Qt does not have' \
    QT_QPA_PLATFORM=nope
check "no core file was left" [ -z "$(find "$work" -maxdepth 1 -name 'core*' -print -quit)" ]

# Qt tries the Wayland display first, says it could not, and opens the X display.
export WAYLAND_DISPLAY=dead
unset QT_QPA_PLATFORM
start_program
check "a dead WAYLAND_DISPLAY beside a working DISPLAY: the window opens" [ -n "$window" ]
measure
click_on exit
status=0
timeout 10 tail --pid="$pid" -f /dev/null || true
wait "$pid" || status=$?
check "and exit ends the program with status 0 (it ended with $status)" [ "$status" -eq 0 ]

# What Qt said while it opened the display, held until it had, is then written as Qt writes it:
# each message with its category, none with an empty one, and in QT_MESSAGE_PATTERN "unknown" for
# the file and the function that Qt's release build does not know. A runtime folder that cannot be
# made (its parent is a file) adds a message of QStandardPaths's.
said() { grep -qxF "$1" "$work/program.log"; }
check "Qt's message about the dead Wayland display is written as Qt writes it" \
    said 'Failed to create wl_display (No such file or directory)'
check "and the plugin's message keeps its category" \
    said 'qt.qpa.plugin: Could not load the Qt platform plugin "wayland" in "" even though it was found.'
check "no message begins with an empty category" eval '! grep -q "^: " "$work/program.log"'
cp "$work/program.log" "$work/first-start.log"
export QT_MESSAGE_PATTERN='%{type} [%{category}] file=%{file} function=%{function} line=%{line}: %{message}'
runtime=$work/display/runtime
XDG_RUNTIME_DIR=$runtime start_program
measure
click 85 416 # "exit"
timeout 10 tail --pid="$pid" -f /dev/null || true
wait "$pid" || true
for message in \
    "critical [] file=unknown function=unknown line=0: Failed to create wl_display (Not a directory)" \
    "info [qt.qpa.plugin] file=unknown function=unknown line=0: Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found." \
    "critical [] file=unknown function=unknown line=0: QStandardPaths: error creating runtime directory '$runtime' (Not a directory)"; do
    check "in QT_MESSAGE_PATTERN: $message" said "$message"
done
[ "$failed" -eq 0 ] || { echo "--- what the program wrote:"; cat "$work/first-start.log" "$work/program.log"; }
exit $failed
