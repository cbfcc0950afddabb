#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The unit tests leave nothing in the temporary folder or the home folder, not even the death
# tests, whose children end without unwinding.
set -euo pipefail
layer_tests=$1
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work

mkdir "$work/tmp" "$work/home"
check "the death tests pass" env TMPDIR="$work/tmp" HOME="$work/home" timeout 120 "$layer_tests" \
    --gtest_brief=1 --gtest_filter='StartUp.*:OutOfMemory.*'
check "and leave nothing in the temporary folder" test -z "$(ls -A "$work/tmp")"
check "nor in the home folder" test -z "$(ls -A "$work/home")"
ls -A "$work/tmp" "$work/home"
exit $failed
