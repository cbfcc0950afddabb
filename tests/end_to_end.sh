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
}
darkest() { # the lowest brightness, 0 to 255, in a WxH+X+Y area of the client, on screen now
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1x$2+$((originX + $3))+$((originY + $4))" -colorspace Gray \
        -format '%[fx:int(255*minima)]' info:
}
dark() { [ "$(darkest "$@")" -lt 200 ]; }
black() { [ "$(darkest "$@")" -lt 60 ]; }
white() { [ "$(darkest "$@")" -eq 255 ]; }
text_box() { # what the text box holds, copied to the clipboard
    click 100 42
    xdotool key ctrl+a ctrl+c
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null)" = "$1" ]
}

click 48 360  # "LAshghal"
click 296 344 # "RAshghal"
click 48 304  # "Leftroom"
eventually "vacuum in the left room" dark 10 10 117 121
check "right room clear of the vacuum" white 65 57 300 88
check "rubbish shown in the left room" black 41 33 160 208
check "rubbish shown in the right room" black 41 33 296 208

click 207 416 # "clean"
eventually "vacuum in the right room" dark 10 10 317 121
check "left room white" white 202 201 31 72
check "rubbish gone from the right room" white 41 33 296 208
eventually "the text box reads clean-Right-clean-" text_box clean-Right-clean-

click 85 416 # "exit"
expect_exit "exit"
exit $failed
