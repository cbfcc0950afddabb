# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""What the screen-reader tests share: a walk through a window by the keyboard alone, as a blind
user makes it, and what Orca says at each step compared with what it must say.

A walk is a table of steps, each (what, keys, expected): a step presses its keys with xdotool and
waits until Orca has said as many lines as it must hear, and then until Orca has done with what it
was told, so that what it says late still counts for the step that caused it. Orca's echo of the
keys does not count. The first step presses nothing and hears the window open.

A step may add a fourth item, a dict: "until", a line of Orca's debug log that the step waits for
as well (such as the event of a control gaining the focus), and "amid": true when Orca must say
the expected lines in that order but may say others between them, as a page's loading has it.

    walk(steps, last_keys, start_deadline, optional=())

Lines in optional, such as Orca's own notices of its modes, count for a step whether Orca says
them or not: when Orca switches its mode on a page depends on how fast it meets the page's events.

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

    def logged_since(self, offset, text):
        with open(self.debug, encoding="utf-8", errors="replace") as debug:
            debug.seek(offset)
            return text in debug.read()

    def step(self, keys, expected, deadline, start=None, until=None):
        """Presses the keys and returns all Orca said for them, its echo of each key too, and
        whether its log has the line the step waits for, if any."""
        # A step from a given line waits for its log line from the log's beginning too.
        logged = 0 if start is not None else os.path.getsize(self.debug)
        if start is None:
            start = len(self.lines())
        for key in keys:
            press(key)
        end = time.monotonic() + deadline
        while time.monotonic() < end and (
                len(self.said_since(start)) < len(expected)
                or until and not self.logged_since(logged, until)):
            time.sleep(0.05)
        self.quiet()
        return self.lines()[start:], not until or self.logged_since(logged, until)


def walk(steps, last_keys, start_deadline, optional=()):
    """Walks the steps, then presses last_keys, whose effect the caller checks."""
    orca = Orca(sys.argv[1], sys.argv[2])
    before = int(sys.argv[3]) if len(sys.argv) > 3 else None
    failed = False
    transcript = []
    for number, (what, keys, expected, *more) in enumerate(steps):
        extras = more[0] if more else {}
        until = extras.get("until")
        must = [line for line in expected if line not in optional]
        if number == 0:
            heard, reached = orca.step(keys, must, start_deadline, before, until)
        else:
            heard, reached = orca.step(keys, must, DEADLINE, until=until)
        said = [line for line in heard if not line.startswith("key: ")]
        said_must = [line for line in said if line not in optional]
        if extras.get("amid"):
            rest = iter(said_must)
            passed = all(line in rest for line in must)
        else:
            passed = said_must == must
        passed &= reached
        failed |= not passed
        shown = " | ".join(f'"{line}"' for line in said) or "nothing"
        if passed:
            print(f"ok: {what}: Orca says {shown}", flush=True)
        elif not reached:
            print(f"FAILED: {what}: Orca's log never has {until}; Orca says {shown}", flush=True)
        else:
            wanted = " | ".join(f'"{line}"' for line in expected) or "nothing"
            amid = ", amid other lines," if extras.get("amid") else ""
            print(f"FAILED: {what}: Orca says {shown}, where it must say{amid} {wanted}",
                  flush=True)
        transcript.append((what, keys, heard))
        if number == 0 and not reached:
            print("FAILED: the window did not come, so the walk ends here", flush=True)
            break
    for key in last_keys:
        press(key)
    print("What Orca said, step by step (its echo of a key as key: NAME):")
    for what, keys, heard in transcript:
        print(f"  {what} [{' '.join(keys) or '-'}]: " + " | ".join(heard))
    return 1 if failed else 0
