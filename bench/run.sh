#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The benchmarks. First the program's first frame and peak memory against its two floors, a bare
# Qt window and a bare Xlib window: each is started on a private X server in turn (program, Qt
# floor, Xlib floor, program, ...), RUNS times after one warm-up round, and measured by
# first_frame. Then the in-process benchmark of start-up and of the window's commands.
#
# Usage: bench/run.sh BUILD_DIR [RUNS]
#     BUILD_DIR  a build configured with -DSWEEPLET_BENCH=ON, built
#     RUNS       runs of each program, 20 if not given; 2 makes a quick look
# BENCH_REPETITIONS (5 if not set) sets how often the in-process benchmark repeats each case.
# Nothing here fails on a time: the figures are printed, and the script ends with status 0 unless
# a program could not be measured at all.
set -euo pipefail

usage="usage: bench/run.sh BUILD_DIR [RUNS]"
build=$(cd "${1:?$usage}" && pwd)
runs=${2:-20}
repetitions=${BENCH_REPETITIONS:-5}
if ! [[ $runs =~ ^[1-9][0-9]*$ && $repetitions =~ ^[1-9][0-9]*$ ]]; then
    echo "$usage (RUNS and BENCH_REPETITIONS are whole numbers above 0)" >&2
    exit 2
fi

meter=$build/bench/first_frame
names=("sweeplet" "Qt floor" "Xlib floor")
programs=("$build/sweeplet" "$build/bench/qt_floor" "$build/bench/xlib_floor")
. "$(dirname "$0")/stats.sh"
. "$(dirname "$0")/cores.sh"
require_built "build $build with -DSWEEPLET_BENCH=ON first" \
    "$meter" "${programs[@]}" "$build/bench/startup_bench"

. "$(dirname "$0")/../tools/lib/work.sh"
. "$(dirname "$0")/../tools/lib/xvfb.sh"
make_work
start_xvfb "$work"

# Appends "RUN MILLISECONDS PEAK_KIB" to the program's file, NA for a run that failed; what the
# meter or the program wrote goes to the messages.
measure() { # index run
    local figures
    if ! figures=$("$meter" --timeout 30 "${programs[$1]}" 2>>"$work/messages"); then
        figures="NA NA"
    fi
    echo "$2 $figures" >>"$work/figures.$1"
}

for index in 0 1 2; do
    : >"$work/figures.$index"
    measure "$index" warmup
    : >"$work/figures.$index"
done
for run in $(seq "$runs"); do
    for index in 0 1 2; do
        measure "$index" "$run"
    done
done

echo "First frame and peak memory under Xvfb: $runs runs of each program in turn after one" \
    "warm-up; on $(cores); $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
printf '%-12s %-42s %s\n' "" "first frame, ms" "peak resident memory, MiB"
printf '%-12s %-42s %s\n' "program" "median  [IQR]           (min-max)     n" "median  (min-max)"
for index in 0 1 2; do
    read -r fm fq1 fq3 fmin fmax fn < <(field "$work/figures.$index" 2 | summarise)
    read -r mm _ _ mmin mmax _ < <(field "$work/figures.$index" 3 1024 | summarise)
    printf '%-12s %7.2f [%6.2f-%6.2f] (%6.2f-%6.2f) %3d   %6.2f (%.2f-%.2f)\n' "${names[$index]}" \
        "$fm" "$fq1" "$fq3" "$fmin" "$fmax" "$fn" "$mm" "$mmin" "$mmax"
done
echo
echo "Pairwise, run i of the program against run i of the floor (median [IQR] of the pairs):"
for floor in 1 2; do
    read -r rm rq1 rq3 _ _ rn < <(pairs 0 "$floor" 2 ratio | summarise)
    read -r qm qq1 qq3 _ _ _ < <(pairs 0 "$floor" 3 ratio | summarise)
    read -r dm dq1 dq3 _ _ _ < <(pairs 0 "$floor" 3 difference 1024 | summarise)
    printf 'sweeplet / %-10s first frame %5.2fx [%.2f-%.2f], memory %5.2fx [%.2f-%.2f]' \
        "${names[$floor]}" "$rm" "$rq1" "$rq3" "$qm" "$qq1" "$qq3"
    printf ' = %+.2f MiB [%+.2f..%+.2f], %d pairs\n' "$dm" "$dq1" "$dq3" "$rn"
done
read -r frameRatio _ < <(pairs 0 1 2 ratio | summarise)
read -r memoryDifference _ < <(pairs 0 1 3 difference 1024 | summarise)
verdict() { awk -v value="$1" -v bound="$2" 'BEGIN { print value <= bound ? "holds" : "does not hold" }'; }
echo
printf 'target: first frame at most 1.03x the Qt floor: %.2fx, %s\n' "$frameRatio" \
    "$(verdict "$frameRatio" 1.03)"
printf 'target: peak memory at most the Qt floor'"'"'s + 2 MiB: %+.2f MiB, %s\n' "$memoryDifference" \
    "$(verdict "$memoryDifference" 2)"
failed=$(cat "$work"/figures.* | grep -c NA || true)
if [ "$failed" -gt 0 ] || [ -s "$work/messages" ]; then
    echo
    echo "$failed runs could not be measured; messages of the meter and the programs:"
    sort "$work/messages" | uniq -c | head -n 20
fi

echo
# Google Benchmark's "Run on" line counts the machine's cores, not the process's.
echo "In process, on the offscreen platform: $repetitions repetitions, medians, on $(cores);" \
    "the \"Run on\" below is the machine's count:"
env -u QT_QPA_PLATFORM -u DISPLAY "$build/bench/startup_bench" \
    --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true
