#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Starts the program many times under openbox on a screen of the given size, several at once so
# that the X server and the window manager are kept busy: every start must give the designed
# frame, 475 x 480 at 221,154, moved the least distance onto the screen, and never larger than it.
set -euo pipefail
program=$1
screen=$2
starts=${SWEEPLET_STARTS:-32}
together=${SWEEPLET_STARTS_TOGETHER:-3}
. "$(dirname "$0")/lib/session.sh"
start_window_manager

work_area
read -r left top width height < <(window_place)
width=$((width < areaWidth ? width : areaWidth))
height=$((height < areaHeight ? height : areaHeight))
left=$((left < areaWidth - width ? left : areaWidth - width))
top=$((top < areaHeight - height ? top : areaHeight - height))
expected="$left,$top ${width}x$height"

# One start: waits for its window, gives the frame time to settle, reads it and closes it.
one_start() { # number
    local log=$work/start-$1
    timeout 60 "$program" 2>"$log.err" &
    local runner=$! pid="" window="" seen=""
    for _ in $(seq 400); do pid=$(pgrep -P "$runner") && break; sleep 0.05; done
    # A search fails when a window of another start goes away under it, and is made again.
    for _ in $(seq 400); do
        window=$(timeout 5 xdotool search --onlyvisible --pid "${pid:-0}" 2>/dev/null |
            head -n 1) || true
        [ -n "$window" ] && break
        sleep 0.1
    done
    if [ -n "$window" ]; then
        # A wrong frame is never put right later, so waiting is only for the right one.
        for _ in $(seq 40); do
            seen=$(frame_of "$window")
            [ "$seen" = "$expected" ] && break
            sleep 0.05
        done
        sleep 0.3
        seen=$(frame_of "$window")
        timeout 5 wmctrl -i -c "$window" || true
    fi
    wait "$runner" || true
    echo "${seen:-no window}" >"$log"
}

for ((first = 1; first <= starts; first += together)); do
    batch=()
    for ((n = first; n < first + together && n <= starts; ++n)); do
        one_start "$n" &
        batch+=($!)
    done
    wait "${batch[@]}"
done
wrong=0
for ((n = 1; n <= starts; ++n)); do
    seen=$(cat "$work/start-$n")
    [ "$seen" = "$expected" ] || { echo "start $n gave the frame $seen"; wrong=$((wrong + 1)); }
done
check "all $starts starts on $screen give the frame $expected ($wrong did not)" [ "$wrong" -eq 0 ]
exit $failed
