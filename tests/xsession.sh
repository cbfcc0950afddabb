# Sourced by the end-to-end tests: a private X server, and the program started on it.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
if [ ! -s "$work/display" ]; then
    echo "FAILED: Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
fi
export DISPLAY=:$(head -n 1 "$work/display")
export QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/sweeplet-tests
export XDG_RUNTIME_DIR=$work
chmod 700 "$work"

failed=0
check() { # a description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}

# Like check, but the command may take a while to come true: the program answers input in its own
# time, so what the screen or the clipboard shows is read again until it agrees, for 10 s at most.
eventually() {
    local what=$1
    shift
    for _ in $(seq 100); do
        if "$@"; then
            echo "ok: $what"
            return
        fi
        sleep 0.1
    done
    echo "FAILED: $what"
    failed=1
}

start_program() { # sets pid and window
    "$program" 2>"$work/program.log" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^sweeplet$' | head -n 1)
    sleep 0.3
}

# Waits for the program to end and checks that it ended at once with status 0.
expect_exit() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAILED: the program is still running 5 s after $1"
        failed=1
        return
    fi
    local status=0
    wait "$pid" || status=$?
    check "$1 ends the program with status 0" [ "$status" -eq 0 ]
    if [ -s "$work/program.log" ]; then
        echo "FAILED: the program wrote:"
        cat "$work/program.log"
        failed=1
    fi
}
