# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: a private X server of $screen (1024x768 unless set), a window
# manager on it if asked, the program started on it, and what it shows read back. A program
# whose name ends in .exe is the Windows build: it runs under Wine, in a prefix of its own.
. "$(dirname "${BASH_SOURCE[0]}")/work.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
make_work

. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
start_xvfb "$work" "${screen:-1024x768}" || exit 1
launcher=()
if [[ $program == *.exe ]]; then
    start_wine "$work" || exit 1
    launcher=(wine)
fi

start_window_manager() {
    openbox >"$work/openbox.log" 2>&1 &
    for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
}

# The work area the window manager announces, a moment after it has started: sets areaWidth and
# areaHeight.
work_area() {
    for _ in $(seq 100); do
        read -r _ _ areaWidth areaHeight _ < <(timeout 5 xprop -root _NET_WORKAREA |
            sed -n 's/.*= //p' | tr -d ',') && return
        sleep 0.1
    done
    return 1
}

start_program() { # sets pid and window
    "${launcher[@]}" "$program" 2>"$work/program.log" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^sweeplet$' | head -n 1)
    sleep 0.3
    # Wine makes the X window anew when the window manager takes it on: the window is the one
    # still there a moment later.
    local again
    for _ in $(seq 20); do
        again=$(timeout 5 xdotool search --onlyvisible --name '^sweeplet$' | head -n 1) || true
        [ "$again" = "$window" ] && break
        window=$again
        sleep 0.3
    done
}

# The frame's extents (left right top bottom, all 0 with no window manager) and the client area
# (x y width height), as the window manager and the X server see them now.
measure() {
    IFS=, read -r left right top bottom < <(timeout 5 xprop -id "$window" _NET_FRAME_EXTENTS |
        sed -n 's/.*= //p' | tr -d ' ') || true
    left=${left:-0} right=${right:-0} top=${top:-0} bottom=${bottom:-0}
    read -r x y width height < <(timeout 5 xwininfo -id "$window" |
        awk '/Absolute upper-left X:/{x=$4} /Absolute upper-left Y:/{y=$4} /Width:/{w=$2}
            /Height:/{h=$2} END{print x, y, w, h}')
    [ -n "${x:-}" ]
}

# The frame as left,top widthxheight, frame included; and the one the window has at its designed
# place and size: that box itself. Under Wine, Windows keeps the designed box for a frame of its
# own (a title bar of 23 pixels, no side borders), and a window manager frames the client area
# that box leaves.
frame() { measure && echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"; }
designed_frame() {
    if [[ $program == *.exe ]]; then
        measure && echo "$((221 - left)),$((177 - top)) $((475 + left + right))x$((457 + top + bottom))"
    else
        echo "221,154 475x480"
    fi
}
at_designed_place_and_size() { [ "$(frame)" = "$(designed_frame)" ]; }

click() { # a point in the client area
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
}
darkest() { # the lowest brightness, 0 to 255, in a WxH+X+Y area of the client, on screen now
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1x$2+$((x + $3))+$((y + $4))" -colorspace Gray \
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
