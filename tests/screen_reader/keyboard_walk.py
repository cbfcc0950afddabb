#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Walks through the window by the keyboard alone, as a blind user does, and compares what Orca
says at each step with what it must say:

    keyboard_walk.py SPOKEN DEBUG

SPOKEN and DEBUG are the files run_orca.py writes: Orca's utterances, one a line, and its debug
log. The walk starts as the window opens, with "clean" focused. Each step presses its keys and
waits until Orca has said as much as the step must hear, and then until Orca has done with what
it was told, so that what it says late still counts for the step that caused it. Prints one line,
ok or FAILED, a step, and what Orca said for the whole walk; exits with 1 if any step failed.
"""

import os
import subprocess
import sys
import time

# The longest a step waits for what it must hear, and for Orca to fall quiet after; the first step
# waits for the program to start, too.
DEADLINE = 15.0
START_DEADLINE = 60.0
QUIET = 1.0

LEFT = "The vacuum is in the left room."
RIGHT = "The vacuum is in the right room."

# What a step presses and what Orca must say then, apart from its echo of the keys.
WALK = [
    ("the window opens", [], ["sweeplet frame.", "clean push button."]),
    ("Tab to the room choice", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Down chooses Rightroom", ["Down"], ["Rightroom.", "selected radio button"]),
    ("Up chooses Leftroom", ["Up"], ["Leftroom.", "selected radio button"]),
    ("Tab to LAshghal", ["Tab"], ["LAshghal check box not checked."]),
    ("Space marks it", ["space"], ["checked"]),
    ("Tab to RAshghal", ["Tab"], ["RAshghal check box not checked."]),
    ("Space marks it", ["space"], ["checked"]),
    ("Tab to exit", ["Tab"], ["exit push button."]),
    ("Tab to the empty text box", ["Tab"], ["What the vacuum did text.", "empty."]),
    ("Tab to start", ["Tab"], ["start push button."]),
    ("Tab round to clean", ["Tab"], ["clean push button."]),
    ("Enter on clean", ["Return"], ["clean, Right, clean. " + RIGHT]),
    ("Shift+Tab to start", ["shift+Tab"], ["start push button."]),
    ("Shift+Tab to the text box with the log", ["shift+Tab"],
     ["What the vacuum did text.", "clean-Right-clean- selected."]),
    ("Shift+Tab to exit", ["shift+Tab"], ["Text unselected.", "exit push button."]),
    ("Shift+Tab to RAshghal, still marked", ["shift+Tab"], ["RAshghal check box checked."]),
    ("Space clears it", ["space"], ["not checked"]),
    ("Space marks it again", ["space"], ["checked"]),
    ("Shift+Tab to LAshghal, still marked", ["shift+Tab"], ["LAshghal check box checked."]),
    ("Shift+Tab to the chosen room", ["shift+Tab"], ["Leftroom.", "selected radio button"]),
    ("Shift+Tab to clean", ["shift+Tab"], ["clean push button."]),
    ("Space on clean", ["space"], ["Clean. " + RIGHT]),
    ("Space on clean again", ["space"], ["Nothing to clean. " + RIGHT]),
    ("Shift+Tab to start", ["shift+Tab"], ["start push button."]),
    ("Space on start", ["space"], []),
    ("Tab to clean", ["Tab"], ["clean push button."]),
    ("Tab to the room choice, none chosen", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Tab to LAshghal, cleared", ["Tab"], ["LAshghal check box not checked."]),
    ("Tab to RAshghal, cleared", ["Tab"], ["RAshghal check box not checked."]),
    ("Tab to exit", ["Tab"], ["exit push button."]),
    ("Tab to the text box, empty again", ["Tab"], ["What the vacuum did text.", "empty."]),
    ("Shift+Tab back to exit", ["shift+Tab"], ["exit push button."]),
]
# Enter on "exit", where the walk ends, ends the program.
EXIT = ["Return"]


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

    def step(self, keys, expected, deadline=DEADLINE):
        """Presses the keys and returns all Orca said for them, its echo of each key too."""
        start = len(self.lines())
        for key in keys:
            press(key)
        end = time.monotonic() + deadline
        while len(self.said_since(start)) < len(expected) and time.monotonic() < end:
            time.sleep(0.05)
        self.quiet()
        return self.lines()[start:]


def main():
    orca = Orca(sys.argv[1], sys.argv[2])
    failed = False
    transcript = []
    # What Orca said before the walk began is its greeting; the first step presses nothing and
    # hears the window open.
    for number, (what, keys, expected) in enumerate(WALK):
        heard = orca.step(keys, expected, START_DEADLINE if number == 0 else DEADLINE)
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
    # The program ends as this key is pressed; its caller sees it end.
    for key in EXIT:
        press(key)
    print("What Orca said, step by step (its echo of a key as key: NAME):")
    for what, keys, heard in transcript:
        print(f"  {what} [{' '.join(keys) or '-'}]: " + " | ".join(heard))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
