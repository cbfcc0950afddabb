#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Under openbox, as a desktop user meets the window: the class that ties it to its desktop entry
# and its icon at every size; maximize and restore, from the title bar and from the window manager; a size dragged at the
# corner that holds when the window is moved; a click anywhere on a check box or radio button;
# and the keyboard alone: Tab, the arrows on the room choice, Enter and keypad Enter. The program
# and the window manager leave nothing in the user's home, here a home of the test's own.
set -euo pipefail
program=$1
desktop_entry=$2
. "$(dirname "$0")/lib/session.sh"
export HOME=$work/home
mkdir "$HOME"
start_window_manager
start_program

# A desktop entry ties a Linux program to its window; Wine names the window after the .exe.
if [[ $program != *.exe ]]; then
    wm_class=$(timeout 5 xprop -id "$window" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
    startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
    check "the desktop entry's StartupWMClass ($startup_class) is the window's class ($wm_class)" \
        [ "${startup_class:-none}" = "${wm_class:-unknown}" ]
    # The window manager's task bar and switcher take the icon of the window's property, at the
    # size they draw: it holds every size that the desktop's icon comes in.
    sides=$(find "$(dirname "$0")/../../assets/hicolor" -name '*x*' -printf '%f\n' | sort -n | xargs)
    icon_sides() {
        timeout 5 xprop -len 4000000 -id "$window" _NET_WM_ICON |
            sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):$/\1x\2/p' | sort -n | xargs
    }
    icon_sides_are() { [ "$(icon_sides)" = "$1" ]; }
    eventually "the window's icon comes in every size of the desktop's ($sides)" \
        icon_sides_are "$sides"
fi

frame_is() { [ "$(frame)" = "$1" ]; }
work_area
maximized() {
    timeout 5 xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT &&
        timeout 5 xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ &&
        frame_is "0,0 ${areaWidth}x$areaHeight"
}
restored() {
    ! timeout 5 xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED && frame_is "$1"
}
double_click_title() {
    measure
    xdotool mousemove $((x + width / 2)) $((y - top / 2)) click --repeat 2 --delay 100 1
}
drag() { # from x,y by dx,dy on the screen, in steps as a hand moves
    xdotool mousemove "$1" "$2" mousedown 1
    for step in 1 2 3 4 5; do
        xdotool mousemove $(($1 + $3 * step / 5)) $(($2 + $4 * step / 5))
        sleep 0.05
    done
    xdotool mouseup 1
}

eventually "the window is first shown at its designed place and size" at_designed_place_and_size
designed=$(frame)
double_click_title
eventually "the first double-click on the title maximizes it to the work area" maximized
double_click_title
eventually "a second one restores it to $designed" restored "$designed"
wmctrl -i -r "$window" -b add,maximized_vert,maximized_horz
eventually "the window manager's request maximizes it" maximized
wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
eventually "and restores it to $designed" restored "$designed"

measure
drag $((x + width + right - 2)) $((y + height + bottom - 2)) 100 60
sleep 0.3
resized=$(frame)
check "dragging the corner by 100,60 makes the window larger ($resized)" \
    [ "${resized#* }" != "475x480" ]
drag $((x + width / 2)) $((y - top / 2)) -150 -100
moved() { [ "$(frame)" != "$resized" ] && [ "$(frame | cut -d' ' -f2)" = "${resized#* }" ]; }
eventually "moving it by its title keeps the size the user gave" moved
echo "the window is now at $(frame)"

measure
# The dot of a chosen radio button fills the middle of its circle, at the control's left edge.
dot() { # a room choice
    local left top width height
    read -r left top width height < <(place "$1")
    black 4 4 $((left + 5)) $((top + height / 2 - 2))
}
# A click inside a control, right of its caption.
click_right_of_caption() {
    local left top width height
    read -r left top width height < <(place "$1")
    click $((left + width - 5)) $((top + height / 2))
}
xdotool key Tab # from "clean", which has the focus at start, to the room choice
xdotool key Down
eventually "Down with no room chosen chooses Rightroom" dot Rightroom
check "and leaves Leftroom clear" eval '! dot Leftroom'
xdotool key Up
eventually "Up chooses Leftroom round the end, and the vacuum goes there" vacuum_in left
xdotool key Right
eventually "Right chooses Rightroom" vacuum_in right
xdotool key Left
eventually "Left chooses Leftroom" vacuum_in left
xdotool key Down
eventually "Down chooses Rightroom" vacuum_in right

click_right_of_caption Leftroom
eventually "a click right of the Leftroom caption chooses it" vacuum_in left
click_right_of_caption LAshghal
eventually "a click right of the LAshghal caption marks the left room" black $(area "Rubbish in the left room")

xdotool key Return
sleep 0.5
check "Return on the check box neither unmarks it nor presses a button" black $(area "Rubbish in the left room")
xdotool key Tab Tab Tab Tab Tab # past RAshghal, exit, the text box and start, to clean
xdotool key Return
eventually "Return on clean cleans the left room" white $(area "Rubbish in the left room")
log=$(run_log left yes no)
eventually "and the text box reads $log" text_box "$log"
xdotool key Return
sleep 0.5
check "Return in the text box presses nothing" text_box "$log"
xdotool key shift+Tab # from the text box back to exit
xdotool key KP_Enter
expect_exit "keypad Enter on exit"
check "nothing was left in the home folder" [ -z "$(ls -A "$HOME")" ]
find "$HOME" -mindepth 1
exit $failed
