#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# A blind user's session with the page: Orca on a private desktop (see orca_session.sh in
# ../screen_reader), the page served on 127.0.0.1 from its folder and opened in Debian's Chromium
# with its accessibility on, and a walk through the whole window by the keyboard alone, each
# step's speech compared with what it must be (page_walk.py).
#
#   orca_reads_page.sh PAGE_FOLDER
set -euo pipefail
folder=$(realpath "$1")
here=$(dirname "$0")
. "$here/../../tools/lib/work.sh"
. "$here/../lib/checks.sh"
make_work
session_seconds=300
. "$here/../screen_reader/orca_session.sh"
start_orca_session

# Port 0: the server takes a free port and names it on its first line.
timeout "$session_seconds" python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$folder" \
    >"$work/server.log" 2>&1 &
port=
for _ in $(seq 200); do
    port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server.log" | head -n 1)
    [ -n "$port" ] && break
    sleep 0.1
done
[ -n "$port" ] || session_failed "python3 -m http.server did not start" "$work/server.log"

# A browser as a user has it, with a fresh profile and nothing of its own on the network. As root
# Chromium runs only without its sandbox, and then says so in a bar above the page that Tab
# reaches; --test-type leaves the bar out, so that the walk is the same for every user.
browser=(--user-data-dir="$work/chromium" --force-renderer-accessibility --no-first-run
    --no-default-browser-check --disable-background-networking --disable-component-update
    --disable-default-apps --disable-sync --disable-extensions --metrics-recording-only
    --password-store=basic --disable-breakpad --disable-gpu --test-type)
[ "$(id -u)" -eq 0 ] && browser+=(--no-sandbox)
heard_before=$(wc -l <"$work/spoken")
timeout "$session_seconds" /usr/bin/chromium "${browser[@]}" \
    --app="http://127.0.0.1:$port/sweeplet.html" >"$work/chromium.log" 2>&1 &
pid=$!
walk_by_ear "$here/page_walk.py" 240 "$heard_before"
check "Chromium is still running after the walk" kill -0 "$pid"
# Closed as a user closes it, Chromium ends by itself rather than killed half-way by the trap.
timeout 10 xdotool key --clearmodifiers ctrl+w
for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
if [ "$failed" -ne 0 ]; then
    echo "--- Chromium's output:"
    tail -n 40 "$work/chromium.log"
fi
keep_orca_log
exit $failed
