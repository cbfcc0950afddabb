# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT

# Writes the program's window definition as one that the tests' window class reads to the end,
# pictures and all: the window's class is TTestForm, and every event is bound to its one handler.
# Usage: cmake -DINPUT=... -DOUTPUT=... -P TestFormSeed.cmake
file(READ "${INPUT}" text)
string(REGEX REPLACE "^object ([A-Za-z0-9_]+): [A-Za-z0-9_]+" "object \\1: TTestForm" text
       "${text}")
string(REGEX REPLACE "(\n *On[A-Za-z]+ = )[A-Za-z0-9_]+" "\\1Button1Click" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
