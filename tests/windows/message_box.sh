#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# What a Windows program tells its user before its window opens, under Wine: started with
# standard streams, it writes the text there (on standard error, or with --output on standard
# output), shows no message box, waits for no one and ends with its status (1 unless --status
# says otherwise); started from the desktop, with none, it shows the text in one message box named
# after the program, and ends with that status once the user has read it and pressed Enter,
# showing no other. An environment setting, such as QT_QPA_PLATFORM=nope, goes into the user's
# environment, as Windows' settings put it; the arguments after -- are the program's.
#
#   tests/message_box.sh [--status N] [--output] PROGRAM.exe READER.exe TITLE TEXT [NAME=VALUE]
#       [-- ARGUMENT...]
set -euo pipefail
expected=1 stream=error
while [[ $1 == --* ]]; do
    case $1 in
    --status) expected=$2 && shift 2 ;;
    --output) stream=output && shift ;;
    esac
done
program=$1
reader=$2 # prints the text of a message box, read from Windows
title=$3
line=$4
shift 4
setting=
if [ $# -gt 0 ] && [ "$1" != -- ]; then setting=$1 && shift; fi
[ "${1:-}" = -- ] && shift
arguments=("$@")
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
timeout 30 wine "$program" "${arguments[@]}" >"$work/output" 2>"$work/error" || status=$?
other=output
[ $stream = output ] && other=error
check "with standard streams it ends by itself with status $expected ($status)" \
    [ "$status" -eq "$expected" ]
check "and writes the text on standard $stream" [ "$(tr -d '\r' <"$work/$stream")" = "$line" ]
check "and nothing on standard $other" [ ! -s "$work/$other" ]
check "and shows no message box" [ -z "$(boxes)" ]

# Windows' start, as the desktop does, starts a program with no console to hand it standard
# streams, and waits for it and takes its status.
timeout 60 wine start /wait /unix "$program" "${arguments[@]}" &
pid=$!
box=$(shown_window "^$title\$" 20) || true
check "without one it shows a message box named after the program" [ -n "$box" ]
if [ -n "$box" ]; then
    text=$(timeout 30 wine "$reader" "$title" | tr -d '\r') || true
    check "the box holds the text ($text)" [ "$text" = "$line" ]
    check "the program waits for the user to read it" kill -0 "$pid"
    xdotool windowactivate --sync "$box" 2>/dev/null || true
    xdotool key Return
fi
status=0
wait "$pid" || status=$?
check "after Enter it ends with status $expected ($status)" [ "$status" -eq "$expected" ]
check "having shown no other box" [ -z "$(boxes)" ]
exit $failed
