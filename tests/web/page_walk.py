#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Walks through the page's window in Chromium by the keyboard alone, as a blind user does with
Orca, and compares what Orca says at each step with what it must say (see spoken_walk.py):

    page_walk.py SPOKEN DEBUG [SPOKEN_BEFORE]

It is the desktop's walk (keyboard_walk.py) as a page gives it: Orca reads a page in browse mode,
where the arrow keys move its own cursor, so the user asks for focus mode (Orca+A) to choose a room
with them; Orca says when it enters and leaves focus mode by itself, at the text box; the text
box is an entry; Tab after "start" leaves the page and comes round to "clean"; and "exit" ends the
program in the page, which offers to start it again.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screen_reader"))
from spoken_walk import walk  # noqa: E402

# The first step waits for the browser to start and the page to load.
START_DEADLINE = 120.0

LEFT = "The vacuum is in the left room."
RIGHT = "The vacuum is in the right room."
CLEARED = "Choices cleared. "
# Orca's notices of its own modes, which a step takes whether Orca says them or not.
FOCUS = "Focus mode"
BROWSE = "Browse mode"

# The window is built once "clean" has the focus: as the page loads, before Orca says it has
# loaded or after, and again when the program is started again. What Orca says meanwhile (the
# page's loading indication, the line at Orca's cursor, the focus, the window named after Chromium
# until the page's title comes) depends on which comes first.
BUILT = {
    "until": "object:state-changed:focused for [push button | clean] in [application | Chromium]",
    "amid": True,
}

# What a step presses and what Orca must say then, apart from its echo of the keys.
WALK = [
    ("the page opens, the focus on clean", [], ["Finished loading sweeplet."], BUILT),
    ("Tab to the room choice", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Orca+A for the arrows", ["Insert+a"], [FOCUS]),
    ("Down chooses Rightroom", ["Down"], ["Rightroom.", "selected radio button"]),
    ("Up chooses Leftroom", ["Up"], ["Leftroom.", "selected radio button"]),
    ("Tab to LAshghal", ["Tab"], ["LAshghal check box not checked.", BROWSE]),
    ("Space marks it", ["space"], ["checked"]),
    ("Tab to RAshghal", ["Tab"], ["RAshghal check box not checked."]),
    ("Space marks it", ["space"], ["checked"]),
    ("Tab to exit", ["Tab"], ["exit push button."]),
    ("Tab to the empty text box", ["Tab"], ["What the vacuum did entry.", FOCUS]),
    ("Tab to start", ["Tab"], ["start push button.", BROWSE]),
    ("Tab round to clean", ["Tab"], ["clean push button."]),
    ("Enter on clean", ["Return"], ["clean, Right, clean. " + RIGHT]),
    ("Shift+Tab round to start", ["shift+Tab"], ["start push button."]),
    ("Shift+Tab to the text box with the log", ["shift+Tab"],
     ["What the vacuum did entry clean-Right-clean- selected.", FOCUS]),
    ("Shift+Tab to exit", ["shift+Tab"], ["exit push button.", BROWSE]),
    ("Shift+Tab to RAshghal, still marked", ["shift+Tab"], ["RAshghal check box checked."]),
    ("Space clears it", ["space"], ["not checked"]),
    ("Space marks it again", ["space"], ["checked"]),
    ("Shift+Tab to LAshghal, still marked", ["shift+Tab"], ["LAshghal check box checked."]),
    ("Shift+Tab to the chosen room", ["shift+Tab"], ["Leftroom.", "selected radio button"]),
    ("Shift+Tab to clean", ["shift+Tab"], ["clean push button."]),
    ("Space on clean", ["space"], ["Clean. " + RIGHT]),
    ("Space on clean again", ["space"], ["Nothing to clean. " + RIGHT]),
    ("Space on clean once more, said the same again", ["space"], ["Nothing to clean. " + RIGHT]),
    ("Shift+Tab round to start", ["shift+Tab"], ["start push button."]),
    ("Space on start, the vacuum in the right room", ["space"], [CLEARED + RIGHT]),
    ("Tab round to clean", ["Tab"], ["clean push button."]),
    ("Tab to the room choice, none chosen", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Orca+A for the arrows", ["Insert+a"], [FOCUS]),
    ("Down chooses Rightroom", ["Down"], ["Rightroom.", "selected radio button"]),
    ("Up chooses Leftroom", ["Up"], ["Leftroom.", "selected radio button"]),
    ("Shift+Tab to clean", ["shift+Tab"], ["clean push button.", BROWSE]),
    ("Shift+Tab round to start", ["shift+Tab"], ["start push button."]),
    ("Space on start, the vacuum in the left room", ["space"], [CLEARED + LEFT]),
    ("Tab round to clean", ["Tab"], ["clean push button."]),
    ("Tab to the room choice, none chosen", ["Tab"], ["Leftroom.", "not selected radio button"]),
    ("Tab to LAshghal, cleared", ["Tab"], ["LAshghal check box not checked."]),
    ("Tab to RAshghal, cleared", ["Tab"], ["RAshghal check box not checked."]),
    ("Tab to exit", ["Tab"], ["exit push button."]),
    ("Tab to the text box, empty again", ["Tab"], ["What the vacuum did entry.", FOCUS]),
    ("Shift+Tab back to exit", ["shift+Tab"], ["exit push button.", BROWSE]),
    ("Enter on exit ends sweeplet, and the page says so", ["Return"], ["sweeplet has ended."]),
    ("Enter on Start sweeplet again", ["Return"], ["clean push button."], BUILT),
]


if __name__ == "__main__":
    sys.exit(walk(WALK, [], START_DEADLINE, optional={FOCUS, BROWSE}))
