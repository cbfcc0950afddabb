# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the benchmarks: the cores they run on, as the kernel gives them to this process (its
# CPU affinity, which taskset and a container's cpuset narrow), not the machine's count.

cores() {
    sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status | awk -F, '{
        for (i = 1; i <= NF; i++) {
            delete range
            split($i, range, "-")
            count += range[2] == "" ? 1 : range[2] - range[1] + 1
        }
        printf "%d core%s (%s, from this process'"'"'s CPU affinity)", count, count == 1 ? "" : "s", $0 }'
}
