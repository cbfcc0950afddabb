#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# The pictures in assets/ are byte for byte what tools/make_pictures draws, every one of them and
# no other: a picture changed by hand, or a change to the drawing that was not drawn again with
# `make pictures`, fails here.
#
#   tests/release/pictures_test.sh MAKE_PICTURES ASSETS
set -euo pipefail
tool=$1
assets=$2
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../lib/checks.sh"
make_work
mkdir "$work/drawn"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work timeout 60 "$tool" "$work/drawn"
listing() { find "$1" -type f -printf "%P\n" | sort; }
check "the tool draws the files that assets/ holds, and no other" \
    diff <(listing "$assets") <(listing "$work/drawn")
while read -r file; do
    check "$file is what the tool draws" cmp "$assets/$file" "$work/drawn/$file"
done < <(listing "$work/drawn")
exit $failed
