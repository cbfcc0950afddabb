# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests and the tools: where the window and its controls are.
#
# client_area WINDOW: the X window's client area on the screen, as "x y width height".
# frame_extents WINDOW: the frame its window manager announces, "left right top bottom", all 0
#     with none.
# frame_of WINDOW: its frame on the screen, as "left,top widthxheight", frame included.
# place WHAT: the designed place of a control or picture, found by its caption, its accessible
#     name or its object name, as the window's definition (window/Form1.dfm.in) gives it: "left top
#     width height" in the client area, drawn at the scale scale_num/scale_den (1 unless set).
# window_place: the designed place of the window's frame on the screen, "left top width height".
# centre WHAT: the middle of its place, "x y"; area WHAT: its place as "width height left top",
#     the order in which the tests name an area of the screen.
# shown_window NAME SECONDS: the first visible window of that name (an extended regular
#     expression), as soon as there is one, within that many seconds; fails if none comes.
definition=$(dirname "${BASH_SOURCE[0]}")/../../window/Form1.dfm.in
scale_num=1 scale_den=1

# xdotool's own wait (--sync) ends with an X error when a window it is looking at goes away
# meanwhile, as Wine's do while they start; each look here is a search of its own.
shown_window() { # name, seconds
    local deadline=$((SECONDS + $2)) found
    while :; do
        found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        [ $SECONDS -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

client_area() { # window
    timeout 5 xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X:/{x=$4}
        /Absolute upper-left Y:/{y=$4} /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

frame_extents() { # window
    local left right top bottom
    IFS=, read -r left right top bottom < <(timeout 5 xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.*= //p' | tr -d ' ') || true
    echo "${left:-0} ${right:-0} ${top:-0} ${bottom:-0}"
}

frame_of() { # window
    local left right top bottom x y width height
    read -r left right top bottom < <(frame_extents "$1")
    read -r x y width height < <(client_area "$1")
    echo "$((${x:-0} - left)),$((${y:-0} - top)) $((${width:-0} + left + right))x$((${height:-0} + top + bottom))"
}

scaled() { echo $(($1 * scale_num / scale_den)); }

place() { # what
    local found left top width height
    found=$(awk -v want="$1" '
        function text(line) { # the quoted text after the equals sign, its doubled quotes single
            line = substr(line, index(line, "=") + 3)
            line = substr(line, 1, length(line) - 1)
            gsub("\047\047", "\047", line)
            return line
        }
        /^  object / { name = substr($2, 1, length($2) - 1); caption = spoken = "" }
        /^    Left = / { left = $3 }
        /^    Top = / { top = $3 }
        /^    Width = / { width = $3 }
        /^    Height = / { height = $3 }
        /^    Caption = / { caption = text($0) }
        /^    AccessibleName = / { spoken = text($0) }
        /^  end$/ && (want == name || want == caption || want == spoken) {
            print left, top, width, height
        }' "$definition")
    if [ -z "$found" ]; then
        echo "FAILED: the window's definition has no control \"$1\"" >&2
        return 1
    fi
    read -r left top width height <<<"$found"
    # Edges are scaled, as the window scales them.
    local right bottom
    right=$(scaled $((left + width))) bottom=$(scaled $((top + height)))
    left=$(scaled "$left") top=$(scaled "$top")
    echo "$left $top $((right - left)) $((bottom - top))"
}

window_place() {
    awk '/^  object /{exit} /^  (Left|Top|Width|Height) = /{place[$1] = $3}
        END{print place["Left"], place["Top"], place["Width"], place["Height"]}' "$definition"
}

centre() { # what
    local left top width height
    read -r left top width height < <(place "$1") || return 1
    echo "$((left + width / 2)) $((top + height / 2))"
}

area() { # what
    local left top width height
    read -r left top width height < <(place "$1") || return 1
    echo "$width $height $left $top"
}
