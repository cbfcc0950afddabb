// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/CommandLine.h"

#include "vcl/StartUpError.h"

#include <QCoreApplication>
#include <cstdlib>
#include <string_view>

namespace {
// The options that Qt 6.4.2's QApplication takes from the command line and documents, each
// written with one dash or two. Qt takes the X11 ones only on X11 and leaves them unread
// elsewhere.
struct QtOption {
    const char* name;
    const char* value; // what the value is, for the help; none for an option without one
    bool joined;       // the value may also follow an equals sign: -style=fusion
    bool x11;
};
constexpr QtOption qtOptions[] = {
    {"platform", "NAME[:OPTIONS]", false, false},
    {"platformpluginpath", "PATH", false, false},
    {"platformtheme", "NAME", false, false},
    {"plugin", "NAME", false, false},
    {"qmljsdebugger", "VALUE", true, false},
    {"qwindowgeometry", "GEOMETRY", false, false},
    {"qwindowicon", "FILE", false, false},
    {"qwindowtitle", "TITLE", false, false},
    {"reverse", nullptr, false, false},
    {"session", "ID", false, false},
    {"style", "NAME", true, false},
    {"stylesheet", "FILE", true, false},
    {"widgetcount", nullptr, false, false},
    {"display", "DISPLAY", false, true},
    {"geometry", "GEOMETRY", false, true},
    {"title", "TITLE", false, true},
    {"icon", "FILE", false, true},
    {"name", "NAME", false, true},
    {"visual", "ID", false, true},
    {"nograb", nullptr, false, true},
    {"dograb", nullptr, false, true},
};

// The option's name without its one or two dashes, or nothing if it is no option.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument.empty() || argument[0] == '-' ? std::string_view{} : argument;
}

// The Qt options of that kind, as the help lists them, in lines short enough for a message box
// on Windows, which wraps a longer line where it finds a dash.
std::string QtOptionLines(bool x11) {
    std::string lines, line;
    for (const QtOption& option : qtOptions) {
        if (option.x11 != x11)
            continue;
        std::string entry = std::string("-") + option.name;
        if (option.value)
            entry += std::string(" ") + option.value;
        if (!line.empty() && line.size() + 2 + entry.size() > 44) {
            lines += line + "\n";
            line.clear();
        }
        line += "  " + entry;
    }
    return lines + line + "\n";
}

std::string Help(const std::string& programName) {
    return "Usage: " + programName + " [OPTION]...\n" + "Opens " + programName +
           "'s window, with Qt's options passed on to Qt.\n\n" +
           "  -h, --help     show this help and end\n" +
           "  -v, --version  show the version and end\n\n" + "Qt's options:\n" +
           QtOptionLines(false) + "Qt's options on X11:\n" + QtOptionLines(true);
}

[[noreturn]] void WrongArgument(const std::string& programName, const std::string& what) {
    ReportStartUpError(programName, programName + ": " + what + "; " + programName +
                                        " --help lists the options it takes");
    std::exit(2);
}
} // namespace

CommandLine::CommandLine(const std::string& programName, int argumentCount, char** arguments) {
    enum class Answer { None, Help, Version } answer = Answer::None;
    qtArguments_.push_back(programName);
    for (int index = 1; index < argumentCount; ++index) {
        const std::string argument = arguments[index];
        if (argument == "-h" || argument == "--help") {
            if (answer == Answer::None)
                answer = Answer::Help;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            if (answer == Answer::None)
                answer = Answer::Version;
            continue;
        }
        const std::string_view name = OptionName(argument);
        if (name.empty() && argument.starts_with('-'))
            WrongArgument(programName, "unknown option \"" + argument + "\"");
        if (name.empty())
            WrongArgument(programName, "unexpected argument \"" + argument + "\"");
        const QtOption* found = nullptr;
        for (const QtOption& option : qtOptions)
            if (name == option.name ||
                (option.joined && name.starts_with(std::string(option.name) + "=")))
                found = &option;
        if (!found)
            WrongArgument(programName, "unknown option \"" + argument + "\"");
        qtArguments_.push_back(argument);
        if (name != found->name) {
            values_[found->name] = QString::fromLocal8Bit(name.substr(name.find('=') + 1));
            continue;
        }
        if (!found->value)
            continue;
        if (index + 1 == argumentCount)
            WrongArgument(programName, "the option \"" + argument + "\" needs a value");
        qtArguments_.push_back(arguments[++index]);
        values_[found->name] = QString::fromLocal8Bit(qtArguments_.back());
    }
    if (answer == Answer::Help)
        ReportStartUpText(programName, Help(programName));
    if (answer == Answer::Version)
        ReportStartUpText(programName, programName + " " +
                                           QCoreApplication::applicationVersion().toStdString() +
                                           "\n");
    if (answer != Answer::None)
        std::exit(0);
    for (std::string& argument : qtArguments_)
        qtArgumentPointers_.push_back(argument.data());
    qtArgumentPointers_.push_back(nullptr);
    qtArgumentCount_ = static_cast<int>(qtArguments_.size());
}

// The value given last to the option counts, as Qt reads them.
QString CommandLine::Asked(const char* option, const char* variable) const {
    const auto found = values_.find(option);
    return found == values_.end() ? qEnvironmentVariable(variable) : found->second;
}
