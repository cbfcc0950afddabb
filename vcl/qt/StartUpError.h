// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Tells the user, in one line, why the program cannot start: on standard error, and on Windows,
// where a program started from the desktop has none, in a message box when there is no standard
// error to write to.
void ReportStartUpError(const std::string& programName, const std::string& line);

// Gives the user the text asked for before the window opens, such as the program's version: on
// standard output, and on Windows in a message box when there is no standard output to write to.
void ReportStartUpText(const std::string& programName, const std::string& text);
