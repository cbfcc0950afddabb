#!/usr/bin/env bash
# Starts the real program under Xvfb and uses it as a person does, with real X input: mark both
# rooms, choose "Leftroom", press "clean", read the screen and the text box, then "exit".
set -euo pipefail
program=$1
. "$(dirname "$0")/xsession.sh"
start_program

# With no window manager there is no frame: the client area starts where the window is placed.
read -r originX originY < <(xdotool getwindowgeometry "$window" |
    sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
[ "$originX,$originY" = "221,154" ] || { echo "window placed at $originX,$originY"; exit 1; }

click() { # a point in the window's client area
    xdotool mousemove $((originX + $1)) $((originY + $2)) click 1
    sleep 0.15
}
screenshot() { import -window root "$work/$1.png"; }
darkest() { # the lowest brightness, 0 to 255, in a WxH+X+Y area of the client
    convert "$work/$1.png" -crop "$2x$3+$((originX + $4))+$((originY + $5))" -colorspace Gray \
        -format '%[fx:int(255*minima)]' info:
}

click 48 360  # "LAshghal"
click 296 344 # "RAshghal"
click 48 304  # "Leftroom"
screenshot chosen
check "vacuum in the left room" [ "$(darkest chosen 10 10 117 121)" -lt 200 ]
check "right room clear of the vacuum" [ "$(darkest chosen 65 57 300 88)" -eq 255 ]
check "rubbish shown in the left room" [ "$(darkest chosen 41 33 160 208)" -lt 60 ]
check "rubbish shown in the right room" [ "$(darkest chosen 41 33 296 208)" -lt 60 ]

click 207 416 # "clean"
screenshot cleaned
check "vacuum in the right room" [ "$(darkest cleaned 10 10 317 121)" -lt 200 ]
check "left room white" [ "$(darkest cleaned 202 201 31 72)" -eq 255 ]
check "rubbish gone from the right room" [ "$(darkest cleaned 41 33 296 208)" -gt 200 ]

click 100 42 # the text box
xdotool key ctrl+a ctrl+c
sleep 0.2
text=$(timeout 5 xclip -o -selection clipboard)
check "log \"$text\" is clean-Right-clean-" [ "$text" = "clean-Right-clean-" ]

click 85 416 # "exit"
expect_exit "exit"
exit $failed
