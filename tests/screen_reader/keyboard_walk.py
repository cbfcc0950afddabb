#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Walks through the program's window by the keyboard alone, as a blind user does, and compares
what Orca says at each step with what it must say (see spoken_walk.py):

    keyboard_walk.py SPOKEN DEBUG [SPOKEN_BEFORE]

The walk starts as the window opens, with "clean" focused, and ends with Enter on "exit".
"""

import sys

from spoken_walk import walk

# The first step waits for the program to start, too.
START_DEADLINE = 60.0

LEFT = "The vacuum is in the left room."
RIGHT = "The vacuum is in the right room."
CLEARED = "Choices cleared. "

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
    ("Space on start, the vacuum in the right room", ["space"], [CLEARED + RIGHT]),
    ("Tab to clean", ["Tab"], ["clean push button."]),
    ("Tab to the room choice, none chosen", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Down chooses Rightroom", ["Down"], ["Rightroom.", "selected radio button"]),
    ("Up chooses Leftroom", ["Up"], ["Leftroom.", "selected radio button"]),
    ("Shift+Tab to clean", ["shift+Tab"], ["clean push button."]),
    ("Shift+Tab to start", ["shift+Tab"], ["start push button."]),
    ("Space on start, the vacuum in the left room", ["space"], [CLEARED + LEFT]),
    ("Tab to clean", ["Tab"], ["clean push button."]),
    ("Tab to the room choice, none chosen", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Tab to LAshghal, cleared", ["Tab"], ["LAshghal check box not checked."]),
    ("Tab to RAshghal, cleared", ["Tab"], ["RAshghal check box not checked."]),
    ("Tab to exit", ["Tab"], ["exit push button."]),
    ("Tab to the text box, empty again", ["Tab"], ["What the vacuum did text.", "empty."]),
    ("Shift+Tab back to exit", ["shift+Tab"], ["exit push button."]),
]
# Enter on "exit", where the walk ends, ends the program; its caller sees it end.
EXIT = ["Return"]


if __name__ == "__main__":
    sys.exit(walk(WALK, EXIT, START_DEADLINE))
