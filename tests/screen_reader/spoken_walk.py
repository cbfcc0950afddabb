# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""What the screen-reader tests share: a walk through a window by the keyboard alone, as a blind
user makes it, and what Orca says at each step compared with what it must say.

A walk is a table of steps, each (what, keys, expected): a step presses its keys with xdotool and
waits until Orca has said as many lines as it must hear, and then until Orca has done with what it
was told, so that what it says late still counts for the step that caused it. Orca's echo of the
keys does not count. The first step presses nothing and hears the window open.

    walk(steps, last_keys, start_deadline)

reads the files run_orca.py writes, named on the command line:

    WALK.py SPOKEN DEBUG [SPOKEN_BEFORE]

SPOKEN holds Orca's utterances, one a line, DEBUG its debug log; SPOKEN_BEFORE is how many lines
Orca had said before the window was asked for (its greeting), so that the first step hears all
the window's opening however early it comes. Prints one line, ok or FAILED, a step, then what Orca
said for the whole walk; returns 1 if any step failed, for the caller's exit status.
"""

import os
import subprocess
import sys
import time

# The longest a step waits for what it must hear, and for Orca to fall quiet after.
DEADLINE = 15.0
QUIET = 1.0


def press(key):
    subprocess.run(["timeout", "10", "xdotool", "key", "--clearmodifiers", key], check=True)


class Orca:
    def __init__(self, spoken, debug):
        self.spoken, self.debug = spoken, debug

    def lines(self):
        with open(self.spoken, encoding="utf-8") as spoken:
            return spoken.read().splitlines()

    def said_since(self, start):
        return [line for line in self.lines()[start:] if not line.startswith("key: ")]

    def quiet(self):
        """Waits until Orca's log has not grown for QUIET seconds: it has done with its events."""
        end = time.monotonic() + DEADLINE
        size, since = -1, time.monotonic()
        while time.monotonic() < end:
            now = os.path.getsize(self.debug)
            if now != size:
                size, since = now, time.monotonic()
            elif time.monotonic() - since >= QUIET:
                return
            time.sleep(0.05)

    def step(self, keys, expected, deadline, start=None):
        """Presses the keys and returns all Orca said for them, its echo of each key too."""
        if start is None:
            start = len(self.lines())
        for key in keys:
            press(key)
        end = time.monotonic() + deadline
        while len(self.said_since(start)) < len(expected) and time.monotonic() < end:
            time.sleep(0.05)
        self.quiet()
        return self.lines()[start:]


def walk(steps, last_keys, start_deadline):
    """Walks the steps, then presses last_keys, whose effect the caller checks."""
    orca = Orca(sys.argv[1], sys.argv[2])
    before = int(sys.argv[3]) if len(sys.argv) > 3 else None
    failed = False
    transcript = []
    for number, (what, keys, expected) in enumerate(steps):
        if number == 0:
            heard = orca.step(keys, expected, start_deadline, before)
        else:
            heard = orca.step(keys, expected, DEADLINE)
        said = [line for line in heard if not line.startswith("key: ")]
        passed = said == expected
        failed |= not passed
        shown = " | ".join(f'"{line}"' for line in said) or "nothing"
        if passed:
            print(f"ok: {what}: Orca says {shown}", flush=True)
        else:
            wanted = " | ".join(f'"{line}"' for line in expected) or "nothing"
            print(f"FAILED: {what}: Orca says {shown}, where it must say {wanted}", flush=True)
        transcript.append((what, keys, heard))
    for key in last_keys:
        press(key)
    print("What Orca said, step by step (its echo of a key as key: NAME):")
    for what, keys, heard in transcript:
        print(f"  {what} [{' '.join(keys) or '-'}]: " + " | ".join(heard))
    return 1 if failed else 0
