# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Imported by the Python test scripts: checks that print ok or FAILED, as tests/lib/checks.sh
prints them for the shell's, and the status the script ends with, 1 if any failed."""

failed = False


def check(what, condition):
    global failed
    print(("ok: " if condition else "FAILED: ") + what)
    failed = failed or not condition


def status():
    return 1 if failed else 0
