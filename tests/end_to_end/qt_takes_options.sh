#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Every Qt option that the program's help lists, and so passes on to Qt, is one that Qt's
# application object takes from its command line, with its value if the help gives it one: on
# the X display, where Qt takes its X11 options too.
#
#   tests/end_to_end/qt_takes_options.sh PROGRAM LEFT_ARGUMENTS
set -euo pipefail
program=$(realpath "$1")
left_arguments=$(realpath "$2") # prints what Qt leaves of its command line
. "$(dirname "$0")/../lib/checks.sh"
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
make_work
start_xvfb "$work"

# Each option of the help's Qt lists, with the name of its value if it takes one.
"$program" --help | sed -n '/^Qt.s options/,$p' | grep -v '^Qt' | tr -s ' ' '\n' | sed '/^$/d' |
    awk '/^-/ { if (option) print option, value; option = $0; value = ""; next }
         { value = $0 } END { if (option) print option, value }' >"$work/options"
check "the help lists Qt options ($(wc -l <"$work/options"))" [ "$(wc -l <"$work/options")" -ge 10 ]
while read -r option value; do
    arguments=("$option")
    case $option in
    -platform) arguments+=(xcb) ;;
    -display) arguments+=("$DISPLAY") ;;
    *) [ -z "$value" ] || arguments+=(a-value) ;;
    esac
    left=$(timeout 20 "$left_arguments" "${arguments[@]}" after-the-option 2>/dev/null) || true
    check "Qt takes ${arguments[*]}" [ "$left" = after-the-option ]
done <"$work/options"
exit $failed
