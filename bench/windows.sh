#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The Windows build's first frame under Wine: sweeplet.exe against the Qt floor built with the
# same static Qt for Windows, each started by Wine in turn on a private X server, RUNS times after
# one warm-up round, and measured by the Linux build's first_frame; then the size of the exe.
# Both start through Wine, whose own start-up is in both figures: the ratio says how the program
# compares with a bare Qt window on the same road, not how fast Windows would start either.
#
# Usage: bench/windows.sh METER_BUILD_DIR WINDOWS_BUILD_DIR [RUNS]
#     METER_BUILD_DIR    a Linux build configured with -DSWEEPLET_BENCH=ON, built (for the meter)
#     WINDOWS_BUILD_DIR  the Windows build, configured with -DSWEEPLET_BENCH=ON, built
#     RUNS               runs of each program, 20 if not given
set -euo pipefail

usage="usage: bench/windows.sh METER_BUILD_DIR WINDOWS_BUILD_DIR [RUNS]"
meter=$(cd "${1:?$usage}" && pwd)/bench/first_frame
windows=$(cd "${2:?$usage}" && pwd)
runs=${3:-20}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "$usage (RUNS is a whole number above 0)" >&2; exit 2; }
names=("sweeplet.exe" "Qt floor")
# Qt puts every program of a Windows build at its top, beside its DLLs if it had any.
programs=("$windows/sweeplet.exe" "$windows/qt_floor.exe")
. "$(dirname "$0")/stats.sh"
. "$(dirname "$0")/cores.sh"
require_built "build both with -DSWEEPLET_BENCH=ON first (make bench-windows)" \
    "$meter" "${programs[@]}"

. "$(dirname "$0")/../tools/lib/work.sh"
. "$(dirname "$0")/../tools/lib/xvfb.sh"
. "$(dirname "$0")/../tools/lib/wine.sh"
make_work
start_xvfb "$work"
start_wine "$work"
# One Wine server serves every run, as on a desktop where Wine is already up.
timeout 60 wineserver -w
wineserver -p

measure() { # index run
    local figures
    if ! figures=$("$meter" --timeout 60 wine "${programs[$1]}" 2>>"$work/messages"); then
        figures="NA NA"
    fi
    echo "$2 $figures" >>"$work/figures.$1"
}

for index in 0 1; do
    : >"$work/figures.$index"
    measure "$index" warmup
    : >"$work/figures.$index"
done
for run in $(seq "$runs"); do
    for index in 0 1; do
        measure "$index" "$run"
    done
done

echo "Windows build under Wine $(wine --version 2>/dev/null), first frame on Xvfb: $runs runs of" \
    "each program in turn after one warm-up; on $(cores); $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
printf '%-14s %-42s %s\n' "program" "first frame, ms: median [IQR] (min-max) n" "peak RSS, MiB"
for index in 0 1; do
    read -r fm fq1 fq3 fmin fmax fn < <(field "$work/figures.$index" 2 | summarise)
    read -r mm _ _ _ _ _ < <(field "$work/figures.$index" 3 1024 | summarise)
    printf '%-14s %7.1f [%6.1f-%6.1f] (%6.1f-%6.1f) %3d   %6.1f\n' "${names[$index]}" \
        "$fm" "$fq1" "$fq3" "$fmin" "$fmax" "$fn" "$mm"
done
read -r rm rq1 rq3 _ _ rn < <(pairs 0 1 2 ratio | summarise)
read -r dm dq1 dq3 _ _ _ < <(pairs 0 1 2 difference | summarise)
echo
printf 'sweeplet.exe / Qt floor, pairwise: first frame %.3fx [%.3f-%.3f] = %+.1f ms [%+.1f..%+.1f],' \
    "$rm" "$rq1" "$rq3" "$dm" "$dq1" "$dq3"
printf ' %d pairs\n' "$rn"
printf 'target: first frame at most 1.05x the Qt floor: %.3fx, %s\n' "$rm" \
    "$(awk -v value="$rm" 'BEGIN { print value <= 1.05 ? "holds" : "does not hold" }')"
echo "(Wine's own start-up is in both figures; the difference in ms is what the program adds.)"
echo
printf 'size: sweeplet.exe %.1f MiB stripped (its debug information %.1f MiB apart); Qt floor %.1f MiB\n' \
    "$(stat -c %s "${programs[0]}" | awk '{ print $1 / 1048576 }')" \
    "$(stat -c %s "${programs[0]}.debug" | awk '{ print $1 / 1048576 }')" \
    "$(stat -c %s "${programs[1]}" | awk '{ print $1 / 1048576 }')"
failed=$(cat "$work"/figures.* | grep -c NA || true)
if [ "$failed" -gt 0 ]; then
    echo
    echo "$failed runs could not be measured; messages of the meter and the programs:"
    sort "$work/messages" | uniq -c | head -n 20
fi
