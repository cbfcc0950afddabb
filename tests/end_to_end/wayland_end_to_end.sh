#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Starts the real program natively on Wayland, under weston with no screen, and uses it only
# through its accessibility interface (AT-SPI): the eight cleaning runs, "start" and "exit", the
# window's role, the app_id the compositor knows it by, and a picture of the screen that shows
# the two rooms wherever the compositor put the window.
set -euo pipefail
program=$1
here=$(dirname "$0")
. "$here/../lib/checks.sh"
. "$here/lib/accessibility_bus.sh"

. "$here/../../tools/lib/work.sh"
. "$here/../../tools/lib/window.sh"
make_work

# Everything the test starts finds the others through this folder and this bus alone.
unset DISPLAY AT_SPI_BUS_ADDRESS WAYLAND_SOCKET
export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=sweeplet-test

waits_for() { # a description, then a test that comes true once the thing has started
    local what=$1
    shift
    for _ in $(seq 200); do "$@" && return; sleep 0.05; done
    echo "FAILED: $what did not start:"
    cat "$work"/*.log
    exit 1
}

# The debug protocol is what lets weston-screenshooter take pictures; the proto log scope records
# every request of every client, the program's app_id among them.
timeout 120 weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
    --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug \
    --logger-scopes=log,proto --log="$work/weston.log" >"$work/weston-output.log" 2>&1 &
waits_for weston [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]

# The services this bus starts, the accessibility bus among them, end with it.
start_accessibility_bus 120

export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Built with the leak checker, the program's allocations are unwound in full, through Qt's Wayland
# plugin too, so that what the plugin keeps to the end is told from what the program leaks.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0
timeout 60 "$program" 2>"$work/program.log" &
pid=$!
# The program runs under timeout; the accessibility bus knows it by its own process id.
started() { program_pid=$(pgrep -P "$pid"); }
waits_for "the program" started

driver() { # a command of atspi_driver.py
    local status=0
    timeout 60 /usr/bin/python3 "$here/atspi_driver.py" "$1" "$program_pid" || status=$?
    if [ "$status" -eq 124 ]; then echo "FAILED: the driver's $1 took more than 60 s"; fi
    [ "$status" -eq 0 ] || failed=1
}
driver check

# A picture of the whole screen, with the two rooms in it: two white areas of the rooms' designed
# sizes, give or take two pixels, side by side at the same height, and the vacuum drawn in
# exactly one of them.
read -r _ _ leftWidth leftHeight < <(place "Left room")
read -r _ _ rightWidth rightHeight < <(place "Right room")
near() { [ $(($1 - $2)) -ge -2 ] && [ $(($1 - $2)) -le 2 ]; } # two sizes
rooms_shown() {
    rm -rf "$work/picture" && mkdir "$work/picture"
    (cd "$work/picture" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    local picture
    picture=$(find "$work/picture" -name '*.png' | head -n 1)
    [ -n "$picture" ] || return 1
    timeout 10 convert "$picture" -alpha off -fill black +opaque white \
        -define connected-components:verbose=true -connected-components 4 null: \
        >"$work/areas" 2>&1 || return 1
    # Each white area of about a room's size as: left top width height pixels.
    local areas
    areas=$(awk -v sizes="$leftWidth $leftHeight $rightWidth $rightHeight" '
        BEGIN { split(sizes, size, " ") }
        function near(a, b) { return a - b >= -2 && a - b <= 2 }
        $NF == "srgb(255,255,255)" { split($2, box, /[x+]/)
            if ((near(box[1], size[1]) && near(box[2], size[2])) ||
                (near(box[1], size[3]) && near(box[2], size[4])))
                print box[3], box[4], box[1], box[2], $4 }' "$work/areas" | sort -n)
    [ "$(grep -c . <<<"$areas")" -eq 2 ] || return 1
    read -r x1 y1 w1 h1 a1 x2 y2 w2 h2 a2 <<<"$(tr '\n' ' ' <<<"$areas")"
    near "$w1" "$leftWidth" && near "$h1" "$leftHeight" && near "$w2" "$rightWidth" &&
        near "$h2" "$rightHeight" &&
        [ "$y1" -eq "$y2" ] && [ $((x2 - x1 - w1)) -ge 0 ] && [ $((x2 - x1 - w1)) -le 40 ] &&
        [ $(((a1 == w1 * h1) + (a2 == w2 * h2))) -eq 1 ] &&
        rooms="$x1,$y1 and $x2,$y2"
}
rooms=
eventually "a picture of the screen shows the two rooms side by side, the vacuum in one" rooms_shown
[ -z "$rooms" ] || echo "the compositor shows the rooms at $rooms"

app_id() {
    sed -n 's/.*xdg_toplevel@[0-9]*\.set_app_id("\(.*\)")$/\1/p' "$work/weston.log" | sort -u |
        paste -sd ' '
}
app_id_is() { [ "$(app_id)" = "$1" ]; }
# The window is on the screen, so the compositor has been told its app_id.
check "the compositor knows the window by the app_id org.sweeplet.Sweeplet" \
    app_id_is org.sweeplet.Sweeplet
app_id_is org.sweeplet.Sweeplet || echo "the app_id it was told: $(app_id)"

driver exit
expect_exit '"exit"'
exit $failed
