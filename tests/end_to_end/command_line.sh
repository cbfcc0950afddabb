#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The command line: --help and --version are answered on standard output with status 0, and a
# wrong argument with one line on standard error and status 2, before any window opens, with a
# display and without one; Qt's options reach Qt, as the window shows.
#
#   tests/end_to_end/command_line.sh PROGRAM MANPAGE VERSION
set -euo pipefail
program=$(realpath "$1")
manual=$(realpath "$2") # the man page's source
version=$3              # the version that project() gives
. "$(dirname "$0")/lib/session.sh"
unset QT_QPA_PLATFORM
hint="; sweeplet --help lists the options it takes"

# One case: a description, the status, what standard output must hold (help, version or
# nothing), the one line of standard error (or nothing), then the arguments. Each runs with the
# X display and without any.
answers() {
    local what=$1 status=$2 output=$3 line=$4
    shift 4
    local display
    for display in with without; do
        local ended=0 started=$SECONDS
        if [ $display = with ]; then
            timeout 20 "$program" "$@" >"$work/out" 2>"$work/err" || ended=$?
        else
            timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" \
                2>"$work/err" || ended=$?
        fi
        local case="$what, $display a display"
        check "$case: status $status (it was $ended)" [ "$ended" -eq "$status" ]
        check "$case: it ends at once, opening no window" [ $((SECONDS - started)) -le 5 ]
        case $output in
        help) check "$case: standard output holds the help" cmp -s "$work/out" "$work/help" ;;
        version) check "$case: standard output holds the version" \
            [ "$(cat "$work/out")" = "sweeplet $version" ] ;;
        nothing) check "$case: nothing on standard output" [ ! -s "$work/out" ] ;;
        esac
        if [ -z "$line" ]; then
            check "$case: nothing on standard error" [ ! -s "$work/err" ]
        else
            check "$case: standard error holds the one line '$line'" \
                [ "$(cat "$work/err")" = "$line" ]
        fi
    done
}

# The help, as --help writes it, is what each case that asks for it must write.
"$program" --help >"$work/help"
check "the help begins with the usage" [ "$(head -n 1 "$work/help")" = "Usage: sweeplet [OPTION]..." ]

answers "--help" 0 help "" --help
answers "-h" 0 help "" -h
answers "--version" 0 version "" --version
answers "-v" 0 version "" -v
answers "--help, then --version" 0 help "" --help --version
answers "--version, then -h" 0 version "" --version -h
answers "--help beside a Qt option" 0 help "" -platform nope -reverse --help
answers "--bogus" 2 nothing "sweeplet: unknown option \"--bogus\"$hint" --bogus
answers "-bogus" 2 nothing "sweeplet: unknown option \"-bogus\"$hint" -bogus
answers "a bare word" 2 nothing "sweeplet: unexpected argument \"rooms.txt\"$hint" rooms.txt
answers "an empty argument" 2 nothing "sweeplet: unexpected argument \"\"$hint" ""
answers "a lone dash" 2 nothing "sweeplet: unknown option \"-\"$hint" -
answers "two dashes" 2 nothing "sweeplet: unknown option \"--\"$hint" --
answers "three dashes" 2 nothing "sweeplet: unknown option \"---reverse\"$hint" ---reverse
answers "-help, which is no option" 2 nothing "sweeplet: unknown option \"-help\"$hint" -help
answers "--help, then --bogus" 2 nothing "sweeplet: unknown option \"--bogus\"$hint" --help --bogus
answers "--bogus, then --version" 2 nothing "sweeplet: unknown option \"--bogus\"$hint" \
    --bogus --version
answers "the first of two wrong arguments" 2 nothing "sweeplet: unexpected argument \"one\"$hint" \
    one --two
answers "a Qt option that Qt 6 no longer takes" 2 nothing "sweeplet: unknown option \"-ncols\"$hint" \
    -ncols 16
answers "a Qt option with an equals sign where Qt takes none" 2 nothing \
    "sweeplet: unknown option \"-platform=offscreen\"$hint" -platform=offscreen
for option in -platform -qwindowtitle --style -display -stylesheet; do
    answers "$option without its value" 2 nothing \
        "sweeplet: the option \"$option\" needs a value$hint" -reverse "$option"
done
answers "a Qt option's value that looks like an option" 0 help "" -qwindowtitle --bogus --help

# Every option the help lists is in the man page.
for option in $(grep -o -- ' -[-a-z]*' "$work/help" | sort -u); do
    check "the man page tells of $option" grep -q -- "^\\.B.* ${option//-/\\\\-}\\b" "$manual"
done

# Qt takes the options it is given. Without a display, -platform offscreen starts the program,
# which runs on until it is stopped; a platform or an X display that does not exist ends it with
# the program's one line that names them, as when the environment asks for them.
env -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen 2>"$work/err" &
pid=$!
sleep 2
check "-platform offscreen with no display: the program runs" kill -0 "$pid"
kill "$pid"
wait "$pid" || true
check "and says nothing" [ ! -s "$work/err" ]
for setting in "the platform \"nope\", which Qt does not have|-platform nope" \
    "the platform \"nope\", which Qt does not have|QT_QPA_PLATFORM=offscreen -platform nope" \
    "the X display \":69\"|-display :69" "the X display \":69\"|-platform xcb --display :69"; do
    tried=${setting%%|*}
    read -r -a arguments <<<"${setting#*|}"
    environment=()
    [[ ${arguments[0]} == *=* ]] && environment=("${arguments[0]}") && arguments=("${arguments[@]:1}")
    status=0
    timeout 20 env "${environment[@]}" "$program" "${arguments[@]}" >/dev/null 2>"$work/err" ||
        status=$?
    check "${setting#*|}: status 1 ($status)" [ "$status" -eq 1 ]
    check "${setting#*|}: the one line names $tried" [ "$(cat "$work/err")" = \
        "sweeplet: no display to open the window on; tried $tried" ]
done

# On the X display the window shows them: its title, its X11 instance name, its layout mirrored
# (the check box's box at the right of its caption), and the value of one option that looks like
# another.
start_with() { # window title, then the arguments
    local title=$1
    shift
    "$program" "$@" 2>"$work/program.log" &
    pid=$!
    window=$(shown_window "^$title\$" 20) || window=
    check "${*:-no arguments}: a window named '$title' opens" [ -n "$window" ]
    [ -n "$window" ] && sleep 0.3 && measure
}
end_program() {
    if [ -n "$window" ]; then click_on exit; else kill "$pid"; fi
    expect_exit "exit, after $1,"
}
instance() { timeout 5 xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p'; }
box_at_left() { # of a check box's place: the box is drawn within its first 16 pixels
    local width height left top
    read -r width height left top < <(area "$1")
    dark 16 "$height" "$left" "$top"
}

start_with sweeplet
check "with no arguments: the X11 instance name is sweeplet" [ "$(instance)" = sweeplet ]
check "with no arguments: the box of LAshghal is at its left" box_at_left LAshghal
end_program "no arguments"
start_with "Rooms and a vacuum" -qwindowtitle "Rooms and a vacuum"
end_program "-qwindowtitle"
start_with "The title" --title "The title"
end_program "--title"
start_with -reverse -qwindowtitle -reverse
check "-qwindowtitle -reverse: the layout is not mirrored" box_at_left LAshghal
end_program "-qwindowtitle -reverse"
start_with sweeplet -name vacuum
check "-name vacuum: the X11 instance name is vacuum" [ "$(instance)" = vacuum ]
end_program "-name"
start_with sweeplet -reverse
check "-reverse: the box of LAshghal is no longer at its left" eval '! box_at_left LAshghal'
end_program "-reverse"
# -widgetcount has Qt count the widgets left as it ends, on standard error.
start_with sweeplet -platform xcb -display "$DISPLAY" -style=Fusion -widgetcount
click_on exit
status=0
timeout 10 tail --pid="$pid" -f /dev/null || true
wait "$pid" || status=$?
check "-widgetcount: exit ends the program with status 0 ($status)" [ "$status" -eq 0 ]
check "-widgetcount: Qt says that no widget is left" grep -q "^Widgets left: 0" "$work/program.log"
exit $failed
