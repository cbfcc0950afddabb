# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: the checks, the X session of tools/lib/xsession.sh, with the
# program ($program) started on it at their asking, and the logs of the cleaning runs.
. "$(dirname "${BASH_SOURCE[0]}")/../../lib/checks.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../../tools/lib/xsession.sh"

# What the run from that room (left or right) with rubbish in the left and in the right room (yes
# or no) writes, as tests/data/cleaning_runs.txt gives it.
run_log() { # room left right
    awk -v room="$1" -v left="$2" -v right="$3" '
        !/^#/ && $1 == room && $2 == left && $3 == right { print ($4 == "-" ? "" : $4); found = 1 }
        END { exit !found }' "$(dirname "${BASH_SOURCE[0]}")/../../data/cleaning_runs.txt"
}
