#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# The cheap part of relinking with a changed Qt, which a full Qt build is too slow to repeat in
# every test run: make windows hands WINDOWS_QT_SOURCE to the toolchain script, which refuses a
# folder that holds no Qt Base source and names it; the notices tell how.
#
#   tests/windows/qt_source_option.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work

check "make windows hands WINDOWS_QT_SOURCE to the toolchain script" \
    sh -c "make -C '$source' -n windows WINDOWS_QT_SOURCE=/some/qtbase 2>/dev/null |
        grep -q 'windows_toolchain.sh --qt-source /some/qtbase'"
mkdir "$work/not qt"
status=0
XDG_CACHE_HOME=$work/toolchains timeout 60 "$source/tools/windows_toolchain.sh" --qt-source \
    "$work/not qt" 2 2>"$work/error" >/dev/null || status=$?
check "the script refuses a folder with no Qt source (status $status)" [ "$status" -eq 2 ]
check "and names it" grep -qF "\"$work/not qt\"" "$work/error"
check "having made no cache folder" [ ! -e "$work/toolchains" ]
check "the notices tell how to build with a changed Qt" \
    grep -q "make windows WINDOWS_QT_SOURCE=" "$build/THIRD-PARTY-NOTICES.txt"
exit $failed
