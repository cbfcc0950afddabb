#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The source tarball that `make dist` makes from the committed tree holds all that a release
# needs: unpacked into an empty folder that is no git clone, it configures, builds and passes the
# unit tests.
set -euo pipefail
clone=$1
build=$2
version=$3
. "$(dirname "$0")/../../tools/lib/work.sh"
# What the tarball's build and tests leave in the temporary folder goes with the test's.
make_work

timeout 120 cmake --build "$build" --target dist
timeout 120 tar -xzf "$build/sweeplet-$version.tar.gz" -C "$work"
source=$work/sweeplet-$version
# It holds the committed files, each under the one top folder, and nothing else.
if ! diff <(git -C "$clone" ls-tree -r --name-only --full-tree HEAD | sort) \
    <(tar -tzf "$build/sweeplet-$version.tar.gz" | grep -v '/$' | sed "s|^sweeplet-$version/||" | sort); then
    echo "FAILED: the tarball does not hold exactly the committed files"
    exit 1
fi
if git -C "$source" rev-parse 2>/dev/null; then
    echo "FAILED: $source lies in a git work tree"
    exit 1
fi
timeout 300 cmake -S "$source" -B "$work/build" >"$work/build.log" &&
    timeout 1200 cmake --build "$work/build" -j "$(nproc)" >>"$work/build.log" ||
    { cat "$work/build.log"; exit 1; }
test -x "$work/build/sweeplet" || { echo "FAILED: the tarball built no program"; exit 1; }
for tests in layer_tests sweeplet_tests; do
    timeout 600 "$work/build/tests/$tests" --gtest_brief=1
done
