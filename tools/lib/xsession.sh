# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests and the screenshot tool: a private X server of $screen
# (1024x768 unless set), a window manager on it if asked, the program ($program) started on it,
# clicks on its controls by name, and what it shows read back. A program whose name ends in .exe
# is the Windows build: it runs under Wine, in a prefix of its own.
. "$(dirname "${BASH_SOURCE[0]}")/work.sh"
. "$(dirname "${BASH_SOURCE[0]}")/wine.sh"
. "$(dirname "${BASH_SOURCE[0]}")/window.sh"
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

# Whether the program started last still runs, or else its status; its standard error; and the
# names of the windows on the screen, such as a message box in its place.
report_program() {
    if kill -0 "$pid" 2>/dev/null; then
        echo "The program is still running." >&2
    else
        local status=0
        wait "$pid" || status=$?
        echo "The program ended with status $status." >&2
    fi
    echo "Its standard error:" >&2
    sed 's/^/    /' "$work/program.log" >&2
    echo "The windows on the screen, by name:" >&2
    local shown
    for shown in $(timeout 5 xdotool search --onlyvisible --name . 2>/dev/null); do
        echo "    $(timeout 5 xdotool getwindowname "$shown" 2>/dev/null)" >&2
    done
}

start_program() { # sets pid and window
    "${launcher[@]}" "$program" 2>"$work/program.log" &
    pid=$!
    if ! window=$(shown_window '^sweeplet$' 30); then
        echo "FAILED: no window named sweeplet within 30 s of starting $program" >&2
        report_program
        return 1
    fi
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
    read -r left right top bottom < <(frame_extents "$window")
    read -r x y width height < <(client_area "$window")
    [ -n "${x:-}" ]
}

# The frame as left,top widthxheight, frame included; and the one the window has at its designed
# place and size: that box itself. Under Wine, Windows keeps the designed box for a frame of its
# own (a title bar of 23 pixels, no side borders), and a window manager frames the client area
# that box leaves.
frame() { measure && echo "$((x - left)),$((y - top)) $((width + left + right))x$((height + top + bottom))"; }
designed_frame() {
    local l t w h
    read -r l t w h < <(window_place)
    if [[ $program == *.exe ]]; then
        measure && echo "$((l - left)),$((t + 23 - top)) $((w + left + right))x$((h - 23 + top + bottom))"
    else
        echo "$l,$t ${w}x$h"
    fi
}
at_designed_place_and_size() { [ "$(frame)" = "$(designed_frame)" ]; }

click() { # a point in the client area
    xdotool mousemove $((x + $1)) $((y + $2)) click 1
}
click_on() { # a control's caption or accessible name: a click in its middle
    local point
    point=$(centre "$1") || exit 1
    # shellcheck disable=SC2086 # x and y
    click $point
}
darkest() { # the lowest brightness, 0 to 255, in a WxH+X+Y area of the client, on screen now
    import -window root "$work/screen.png"
    convert "$work/screen.png" -crop "$1x$2+$((x + $3))+$((y + $4))" -colorspace Gray \
        -format '%[fx:int(255*minima)]' info:
}
dark() { [ "$(darkest "$@")" -lt 200 ]; }
black() { [ "$(darkest "$@")" -lt 60 ]; }
white() { [ "$(darkest "$@")" -eq 255 ]; }
# What the text box holds, as Ctrl+C copies it to the clipboard. A box with nothing in it copies
# nothing, and the clipboard keeps what it held: it holds a mark of its own first, from an xclip
# that stays to serve it, and so must not hold the caller's output open.
text_box_log() {
    printf '(nothing)' | timeout 2 xclip -selection clipboard >/dev/null 2>&1
    click_on "What the vacuum did"
    xdotool key ctrl+a ctrl+c
    local text
    text=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) || true
    [ "$text" = '(nothing)' ] || printf '%s' "$text"
}
text_box() { [ "$(text_box_log)" = "$1" ]; } # it holds this text

# The vacuum's body is drawn in that room (left or right), where the world puts its picture, and
# nothing of the picture in the other room: its body is dark 10 x 10 pixels 17 in from the
# picture's left and 33 down from its top.
vacuum_in() { # left|right
    local other=left at away picture pictureTop pictureWidth pictureHeight
    [ "$1" = left ] && other=right
    at=$(room_left "$1") && away=$(room_left "$other") || return 1
    # The picture's designed place, unscaled: its parts are scaled below.
    picture=$(scale_num=1 scale_den=1 place Vacuum) || return 1
    read -r _ pictureTop pictureWidth pictureHeight <<<"$picture"
    dark "$(scaled 10)" "$(scaled 10)" "$(scaled $((at + 17)))" "$(scaled $((pictureTop + 33)))" &&
        white "$(scaled "$pictureWidth")" "$(scaled "$pictureHeight")" "$(scaled "$away")" \
            "$(scaled "$pictureTop")"
}
