# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests: the checks, and the X session of tools/lib/xsession.sh, with the
# program ($program) started on it at their asking.
. "$(dirname "${BASH_SOURCE[0]}")/../../lib/checks.sh"
. "$(dirname "${BASH_SOURCE[0]}")/../../../tools/lib/xsession.sh"
