# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the screen-reader tests: a desktop as a blind user has it, all of it private to the
# test and living at most $session_seconds (120 unless set). start_orca_session starts, in
# $work: an X server under openbox, a session bus with the accessibility bus, speech-dispatcher
# with an output module that writes what it is told to say into $work/heard, and Orca, with its
# home, settings and caches in $work. What Orca speaks is in $work/spoken, an utterance a line;
# its debug log in $work/orca-debug.log. The caller's trap ends the jobs and removes $work.
# walk_by_ear then walks a window by the keyboard and checks what Orca says (see spoken_walk.py).
here_orca=$(dirname "${BASH_SOURCE[0]}")
. "$here_orca/../../tools/lib/xvfb.sh"
. "$here_orca/../end_to_end/lib/accessibility_bus.sh"
session_seconds=${session_seconds:-120}

session_failed() { # what did not start, then the logs that tell why
    local what=$1
    shift
    echo "FAILED: $what"
    local log
    for log in "$@"; do
        [ -s "$log" ] && { echo "--- $log:"; tail -n 40 "$log"; }
    done
    exit 1
}

start_orca_session() {
    # Orca reads and writes its settings in the home and XDG folders: these are the test's.
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
    export XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
    export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 GTK_A11Y=atspi
    unset XDG_SESSION_TYPE XDG_CURRENT_DESKTOP SPEECHD_ADDRESS

    start_xvfb "$work" 1024x768 || exit 1
    timeout "$session_seconds" openbox >"$work/openbox.log" 2>&1 &
    for _ in $(seq 200); do timeout 5 wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
    timeout 5 wmctrl -m >/dev/null 2>&1 || session_failed "openbox did not start" "$work/openbox.log"
    start_accessibility_bus "$session_seconds"

    # speech-dispatcher's generic module runs a command for each message: this one writes it down.
    mkdir -p "$work/speechd/modules" "$work/speechd-log"
    cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
LogDir "$work/speechd-log"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
AudioOutputMethod "alsa"
AudioALSADevice "null"
CONF
    cat >"$work/speechd/modules/recorder.conf" <<'CONF'
GenericExecuteSynth "printf '%s\\n' \'$DATA\' >>\"$HEARD\""
AddVoice "en" "MALE1" "en"
CONF
    : >"$work/heard"
    export HEARD=$work/heard SPEECHD_ADDRESS=unix_socket:$work/speechd.sock
    timeout "$session_seconds" speech-dispatcher --run-single --timeout 0 \
        --config-dir "$work/speechd" --communication-method unix_socket \
        --socket-path "$work/speechd.sock" --log-dir "$work/speechd-log" \
        >"$work/speechd.log" 2>&1 &
    for _ in $(seq 200); do [ -S "$work/speechd.sock" ] && break; sleep 0.05; done
    [ -S "$work/speechd.sock" ] ||
        session_failed "speech-dispatcher did not start" "$work/speechd.log" "$work"/speechd-log/*

    : >"$work/spoken"
    timeout "$session_seconds" /usr/bin/python3 "$here_orca/run_orca.py" "$work/spoken" \
        "$work/orca-debug.log" >"$work/orca.log" 2>&1 &
    orca_pid=$!
    # Orca says so once it listens.
    for _ in $(seq 1200); do grep -q . "$work/spoken" && break; sleep 0.05; done
    grep -q . "$work/spoken" ||
        session_failed "Orca did not start" "$work/orca.log" "$work/orca-debug.log"
}

# Runs a walk of spoken_walk.py's kind for at most the given seconds; the window was asked for when
# Orca had said the given number of lines. A step that fails, or a walk that does not end, sets
# failed (of ../lib/checks.sh).
walk_by_ear() { # walk seconds lines_before
    local status=0
    timeout "$2" /usr/bin/python3 "$1" "$work/spoken" "$work/orca-debug.log" "$3" || status=$?
    [ "$status" -eq 124 ] && echo "FAILED: the walk took more than $2 s"
    [ "$status" -eq 0 ] || failed=1
}

# A failed test keeps Orca's debug log where SWEEPLET_KEEP_ORCA_LOG says, when it is set.
keep_orca_log() {
    if [ "$failed" -ne 0 ] && [ -n "${SWEEPLET_KEEP_ORCA_LOG:-}" ]; then
        cp "$work/orca-debug.log" "$SWEEPLET_KEEP_ORCA_LOG"
    fi
}
