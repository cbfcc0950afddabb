#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# A Windows program that cannot open its window, under Wine: started with a standard error, it
# writes its one line there, shows no message box, waits for no one and ends with status 1;
# started from the desktop, with none, it shows the line in one message box named after the
# program, and ends with status 1 once the user has read it and pressed Enter, showing no other.
# An environment setting, such as QT_QPA_PLATFORM=nope, goes into the user's environment, as
# Windows' settings put it.
#
#   tests/message_box.sh PROGRAM.exe READER.exe TITLE LINE [NAME=VALUE]
set -euo pipefail
program=$1
reader=$2 # prints the text of a message box, read from Windows
title=$3
line=$4
setting=${5:-}
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
. "$(dirname "$0")/../../tools/lib/wine.sh"
. "$(dirname "$0")/../../tools/lib/window.sh"
make_work
start_xvfb "$work"
start_wine "$work"
if [ -n "$setting" ]; then
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Environment]\n"%s"="%s"\n' "${setting%%=*}" \
        "${setting#*=}" >"$work/environment.reg"
    import_registry "$work/environment.reg"
fi
boxes() { timeout 5 xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true; }

status=0
timeout 30 wine "$program" 2>"$work/stderr" || status=$?
check "with a standard error it ends by itself with status 1 ($status)" [ "$status" -eq 1 ]
check "and writes the one line there" [ "$(tr -d '\r' <"$work/stderr")" = "$line" ]
check "and shows no message box" [ -z "$(boxes)" ]

# Windows' start, as the desktop does, starts a program with no console to hand it standard
# streams, and waits for it and takes its status.
timeout 60 wine start /wait /unix "$program" &
pid=$!
box=$(shown_window "^$title\$" 20) || true
check "without one it shows a message box named after the program" [ -n "$box" ]
if [ -n "$box" ]; then
    text=$(timeout 30 wine "$reader" "$title" | tr -d '\r') || true
    check "the box holds the one line ($text)" [ "$text" = "$line" ]
    check "the program waits for the user to read it" kill -0 "$pid"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
fi
status=0
wait "$pid" || status=$?
check "after Enter it ends with status 1 ($status)" [ "$status" -eq 1 ]
check "having shown no other box" [ -z "$(boxes)" ]
exit $failed
