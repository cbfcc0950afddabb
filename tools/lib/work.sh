# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the tests, the benchmarks and the tools: make_work makes the private folder $work
# (mode 700), makes it the temporary folder and the cache folder of all that runs from then on
# (TMPDIR, XDG_CACHE_HOME: openbox, for one, keeps its log in the cache), and removes it when the
# script ends, after the jobs it started in the background and, if it started Wine, the prefix's
# Wine server. A script that set -e ends says which command ended it, in a function too, with
# its status.
make_work() {
    work=$(mktemp -d)
    chmod 700 "$work"
    export TMPDIR=$work XDG_CACHE_HOME=$work/cache
    trap remove_work EXIT
    set -E
    trap 'report_failure $LINENO' ERR
    # Ended by a signal, as by ctest's timeout, the script still removes it.
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
}

report_failure() { # line
    local status=$?
    case $- in
    *e*) echo "FAILED: '$BASH_COMMAND' ended with status $status (line $1 of ${BASH_SOURCE[1]})" >&2 ;;
    esac
}

remove_work() {
    # shellcheck disable=SC2046 # one word for each job
    kill $(jobs -p) 2>/dev/null || true
    for _ in $(seq 50); do [ -z "$(jobs -pr)" ] && break; sleep 0.1; done
    if declare -F stop_wine >/dev/null; then stop_wine; fi
    rm -rf "$work"
}
