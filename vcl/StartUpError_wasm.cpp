// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/StartUpError.h"
#include "vcl/WebPage.h"

#include <cstdio>

// In a web page standard error goes to the browser's console, which users do not see; the page
// shows the line too.
void ReportStartUpError(const std::string&, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    TellPage("sweeplet-error", line);
}
