# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
#
# Sourced by the end-to-end tests and the benchmarks: start_xvfb DIR [WIDTHxHEIGHT] starts a
# private X server of that screen (1024x768 if not given), its process id in xvfb_pid, and points
# Qt at it, with DIR (mode 700) as the runtime folder. The server is not reset between clients, and the session bus address
# leads nowhere, so that neither a reset nor a wait for D-Bus is part of any run. The caller ends
# the server with its other jobs.
start_xvfb() { # dir [screen]
    exec 3>"$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1024x768}x24" -nolisten tcp -noreset >"$1/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 200); do [ -s "$1/display" ] && break; sleep 0.05; done
    if [ ! -s "$1/display" ]; then
        echo "FAILED: Xvfb did not start:" >&2
        cat "$1/xvfb.log" >&2
        return 1
    fi
    chmod 700 "$1"
    export DISPLAY=:$(head -n 1 "$1/display")
    export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/sweeplet
    export XDG_RUNTIME_DIR=$1
    unset SESSION_MANAGER WAYLAND_DISPLAY
}
