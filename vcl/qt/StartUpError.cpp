// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/StartUpError.h"

#include <cstdio>

void ReportStartUpError(const std::string&, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

void ReportStartUpText(const std::string&, const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}
