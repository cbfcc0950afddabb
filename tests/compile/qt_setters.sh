#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Qt's setters are out of reach on a layer control: compiling the file that calls them fails with
# one access error on each line marked "refused", and with no other error.
set -euo pipefail
build=$1
target=$2
file=$3
. "$(dirname "$0")/../lib/checks.sh"

status=0
output=$(timeout 300 cmake --build "$build" --target "$target" 2>&1) || status=$?
check "compiling $(basename "$file") fails" test "$status" -ne 0
errors=$(grep -E ': error: ' <<<"$output" || true)
refused=$(grep -n '// refused$' "$file" | cut -d: -f1)
for line in $refused; do
    call=$(sed -n "${line}p" "$file" | sed 's|^ *||; s| *// refused$||')
    check "$call is refused as inaccessible" \
        grep -qE "$(basename "$file"):$line:[0-9]+: error: .* is inaccessible within this context" \
        <<<"$errors"
done
check "and nothing else fails" test "$(grep -c . <<<"$errors")" -eq "$(wc -w <<<"$refused")"
if [ $failed -ne 0 ]; then printf '%s\n' "$output"; fi
exit $failed
