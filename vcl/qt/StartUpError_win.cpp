// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/StartUpError.h"

#include <QString>
#include <cstdio>
#include <windows.h>

namespace {
// A program started from the desktop has no standard streams; it shows the text in a message box.
void Report(DWORD stream, FILE* file, const std::string& programName, const std::string& text,
            UINT icon) {
    const HANDLE handle = GetStdHandle(stream);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        MessageBoxW(nullptr, QString::fromStdString(text).trimmed().toStdWString().c_str(),
                    QString::fromStdString(programName).toStdWString().c_str(),
                    MB_OK | icon | MB_SETFOREGROUND);
        return;
    }
    std::fputs(text.c_str(), file);
    std::fflush(file);
}
} // namespace

void ReportStartUpError(const std::string& programName, const std::string& line) {
    Report(STD_ERROR_HANDLE, stderr, programName, line + "\n", MB_ICONERROR);
}

void ReportStartUpText(const std::string& programName, const std::string& text) {
    Report(STD_OUTPUT_HANDLE, stdout, programName, text, MB_ICONINFORMATION);
}
