# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests and the tools: where the window and its controls are.
#
# client_area WINDOW: the X window's client area on the screen, as "x y width height".
# frame_extents WINDOW: the frame its window manager announces, "left right top bottom", all 0
#     with none.
# frame_of WINDOW: its frame on the screen, as "left,top widthxheight", frame included.
# place WHAT: the designed place of a control or picture, found by its caption, its accessible
#     name or its object name: "left top width height" in the client area, drawn at the scale
#     scale_num/scale_den (1 unless set).
# window_place: the designed place of the window's frame on the screen, "left top width height".
# room_left ROOM: where the vacuum's picture stands in that room (left or right), in the client
#     area.
# centre WHAT: the middle of its place, "x y"; area WHAT: its place as "width height left top",
#     the order in which the tests name an area of the screen.
# shown_window NAME SECONDS: the first visible window of that name (an extended regular
#     expression), as soon as there is one, within that many seconds; fails if none comes.
#
# The places and rooms are the window's facts, which the build writes from the window's
# definition (tools/window_facts.cpp) into window/window_facts.tsv, in the build whose program
# ($program) is at its top; a script that starts no program of a build names the file in
# window_facts.
window_facts=${window_facts:-$(realpath -m "$(dirname "${program:-.}")")/window/window_facts.tsv}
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

facts() { # kind: the facts' lines of that kind (window, control or room), tab-separated
    if [ ! -f "$window_facts" ]; then
        echo "FAILED: the window's facts are not at $window_facts; the build writes them" >&2
        return 1
    fi
    awk -F '\t' -v kind="$1" '$1 == kind' "$window_facts"
}

place() { # what
    local found left top width height
    found=$(facts control | awk -F '\t' -v want="$1" '
        want == $2 || want == $4 || want == $5 { print $6, $7, $8, $9 }')
    if [ -z "$found" ]; then
        echo "FAILED: the window has no control \"$1\"" >&2
        return 1
    fi
    read -r left top width height <<<"$found"
    # Edges are scaled, as the window scales them.
    local right bottom
    right=$(scaled $((left + width))) bottom=$(scaled $((top + height)))
    left=$(scaled "$left") top=$(scaled "$top")
    echo "$left $top $((right - left)) $((bottom - top))"
}

window_place() { facts window | awk -F '\t' '{ print $6, $7, $8, $9 }'; }

room_left() { # room
    local found
    found=$(facts room | awk -F '\t' -v want="$1" '$2 == want { print $3 }')
    if [ -z "$found" ]; then
        echo "FAILED: the world has no room \"$1\"" >&2
        return 1
    fi
    echo "$found"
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
