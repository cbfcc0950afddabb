#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Runs a program of the Windows build under Wine, as a test does: on a private X server, in a
# fresh private prefix, ending with the program's status. SWEEPLET_WINE_SCREEN sets the screen's
# size (1024x768 unless set) and SWEEPLET_WINE_DPI Windows' DPI setting (96 unless set).
#
#   tests/windows/under_wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/work.sh"
. "$(dirname "$0")/../../tools/lib/xvfb.sh"
. "$(dirname "$0")/../../tools/lib/wine.sh"
make_work
platform=${QT_QPA_PLATFORM:-windows}
start_xvfb "$work" "${SWEEPLET_WINE_SCREEN:-1024x768}"
export QT_QPA_PLATFORM=$platform
start_wine "$work"
if [ -n "${SWEEPLET_WINE_DPI:-}" ]; then set_wine_dpi "$SWEEPLET_WINE_DPI"; fi
# Wine hands a program no QT_ variable of the Linux environment; the user's environment in the
# registry reaches it.
{
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Environment]\n'
    env | sed -n 's/^\(QT_[A-Z_]*\)=\(.*\)$/"\1"="\2"/p'
} >"$work/environment.reg"
import_registry "$work/environment.reg"
status=0
timeout 600 wine "$@" || status=$?
if [ $status -ne 0 ]; then echo "under_wine.sh: $1 ended with status $status" >&2; fi
exit $status
