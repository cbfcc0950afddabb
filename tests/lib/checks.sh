# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end and install tests: checks that print ok or FAILED and set failed, and
# the check that the program ended well. The program's pid and its standard error file
# ($work/program.log) are the sourcing script's.

failed=0
check() { # a description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}

# Like check, but the command may take a while to come true, for 10 s at most: the program and the
# display answer in their own time.
eventually() {
    local what=$1
    shift
    local deadline=$((SECONDS + 10))
    until "$@"; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "FAILED: $what"
            failed=1
            return
        fi
        sleep 0.1
    done
    echo "ok: $what"
}

# Waits for the program to end and checks that it ended at once with status 0, having written
# nothing on its standard error.
expect_exit() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAILED: the program is still running 5 s after $1"
        failed=1
        return
    fi
    local status=0
    wait "$pid" || status=$?
    if [ "$status" -eq 0 ]; then
        echo "ok: $1 ends the program with status 0"
    else
        echo "FAILED: $1 ends the program with status $status"
        failed=1
    fi
    if [ -s "$work/program.log" ]; then
        echo "FAILED: the program wrote:"
        cat "$work/program.log"
        failed=1
    else
        echo "ok: the program wrote nothing on its standard error"
    fi
}
