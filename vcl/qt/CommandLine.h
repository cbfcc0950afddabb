// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/DisplaysTried.h"

#include <QString>
#include <map>
#include <string>
#include <vector>

// The program's command line, read before Qt starts, so that it is answered with no display: it
// takes Qt's own options, which it passes on to Qt, and --help and --version.
class CommandLine {
public:
    // Answers --help (-h) and --version (-v) on standard output and ends the program with status
    // 0; ends it with status 2 and one line on standard error at the first argument that is no
    // option it takes, or an option without its value, whatever else the line asks for.
    CommandLine(const std::string& programName, int argumentCount, char** arguments);

    // What Qt is given, the program's name first; it must outlive Qt's application object.
    int& QtArgumentCount() { return qtArgumentCount_; }
    char** QtArguments() { return qtArgumentPointers_.data(); }

    // What the command line asks Qt for, or else the environment: the platforms, as
    // QT_QPA_PLATFORM lists them, and the displays (a Wayland one only the environment names).
    QString AskedPlatforms() const { return Asked("platform", "QT_QPA_PLATFORM"); }
    DisplayVariables AskedDisplays() const {
        return {Asked("display", "DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY", "wayland-0")};
    }

private:
    QString Asked(const char* option, const char* variable) const;

    std::vector<std::string> qtArguments_;
    std::vector<char*> qtArgumentPointers_;
    int qtArgumentCount_ = 0;
    std::map<std::string, QString, std::less<>> values_;
};
