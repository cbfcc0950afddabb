// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Tells the user, in one line, why the program cannot start: on standard error, and on Windows,
// where a program started from the desktop has none, in a message box when there is no standard
// error to write to.
void ReportStartUpError(const std::string& programName, const std::string& line);
