# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the benchmarks: the check that their programs are built, and the statistics of the
# figures that measure() leaves in $work/figures.INDEX, one run a line: "RUN MILLISECONDS
# PEAK_KIB", NA where a run failed.

# Ends the benchmark, saying how to build it, when one of the programs is missing.
require_built() { # how-to-build program...
    local how=$1 program
    shift
    for program in "$@"; do
        if [ ! -x "$program" ]; then
            echo "missing $program: $how" >&2
            exit 1
        fi
    done
}

# Reads numbers, one a line, and prints "median q1 q3 min max count"; quartiles are interpolated.
summarise() {
    sort -g | awk '
        function at(p,   position, low) {
            position = 1 + (NR - 1) * p
            low = int(position)
            return low < NR ? v[low] + (position - low) * (v[low + 1] - v[low]) : v[NR]
        }
        { v[NR] = $1 }
        END { if (NR) print at(0.5), at(0.25), at(0.75), v[1], v[NR], NR; else print "NA NA NA NA NA 0" }'
}

field() { # file column [divisor]
    awk -v c="$2" -v d="${3:-1}" '$c != "NA" { print $c / d }' "$1"
}

# Pairs run i of one program with run i of another: the ratio or the difference of a column.
pairs() { # index index column ratio|difference [divisor]
    awk -v c="$3" -v how="$4" -v d="${5:-1}" '
        NR == FNR { floor[$1] = $c; next }
        $c != "NA" && ($1 in floor) && floor[$1] != "NA" {
            print how == "ratio" ? $c / floor[$1] : ($c - floor[$1]) / d
        }' "$work/figures.$2" "$work/figures.$1"
}
