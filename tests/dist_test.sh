#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The source tarball that `make dist` makes from the committed tree holds all that a release
# needs: unpacked into an empty folder that is no git clone, it configures, builds and passes the
# unit tests.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --build "$build" --target dist
tar -xzf "$build/sweeplet-$version.tar.gz" -C "$work"
source=$work/sweeplet-$version
if git -C "$source" rev-parse 2>/dev/null; then
    echo "FAILED: $source lies in a git work tree"
    exit 1
fi
cmake -S "$source" -B "$work/build" >"$work/build.log" &&
    cmake --build "$work/build" -j "$(nproc)" --target sweeplet_tests >>"$work/build.log" ||
    { cat "$work/build.log"; exit 1; }
timeout 600 "$work/build/tests/sweeplet_tests" --gtest_brief=1
