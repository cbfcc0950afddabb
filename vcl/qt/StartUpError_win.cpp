// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/StartUpError.h"

#include <QString>
#include <cstdio>
#include <windows.h>

// A program started from the desktop has no standard error; it shows the line in a message box.
void ReportStartUpError(const std::string& programName, const std::string& line) {
    const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
    if (standardError == nullptr || standardError == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, QString::fromStdString(line).toStdWString().c_str(),
                    QString::fromStdString(programName).toStdWString().c_str(),
                    MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
