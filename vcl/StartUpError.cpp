// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/StartUpError.h"

#include <QString>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

void ReportStartUpError([[maybe_unused]] const std::string& programName, const std::string& line) {
#ifdef _WIN32
    // A windowed program may have no standard error, and the line would be lost. The message box
    // shows it instead and holds the caller until the user dismisses it.
    const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
    if (standardError == nullptr || standardError == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, QString::fromStdString(line).toStdWString().c_str(),
                    QString::fromStdString(programName).toStdWString().c_str(),
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return;
    }
#endif
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
