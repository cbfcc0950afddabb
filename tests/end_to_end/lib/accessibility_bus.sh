# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the tests that use the program through AT-SPI. The sourcing script's folder $work
# holds the buses' sockets and logs.

# A session bus of the test's own, living at most the given seconds, and the accessibility bus
# that Qt joins once its launcher is on the session bus: asking the launcher for the bus's
# address starts both. Ends the test when either does not start.
start_accessibility_bus() { # seconds
    timeout "$1" dbus-daemon --session --nofork --nopidfile --address="unix:dir=$work" \
        --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    for _ in $(seq 200); do [ -s "$work/bus" ] && break; sleep 0.05; done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
    unset AT_SPI_BUS_ADDRESS
    if [ -z "$DBUS_SESSION_BUS_ADDRESS" ] ||
        ! timeout 10 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >"$work/a11y-bus" 2>&1; then
        echo "FAILED: the accessibility bus did not start:"
        cat "$work/a11y-bus" "$work/dbus.log" 2>/dev/null
        exit 1
    fi
}
