// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"

#include "vcl/DisplaysTried.h"
#include "vcl/MainLoop.h"
#include "vcl/ProcessStart.h"
#include "vcl/StartUpError.h"

#include <QByteArray>
#include <QStringList>
#include <cstdlib>
#include <optional>
#include <vector>

// The application object lives as long as the process and is never destroyed: Qt may end the
// process from inside the message loop (when the display goes away), after its own parts are gone
// and while the forms still need them to close.
TApplication* Application = new TApplication;

namespace {
// Qt's messages while it opens the display, held until it is known whether it could: when it
// cannot, they and Qt's advice give way to one line that names the display that is missing.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler releaseTo = nullptr;
std::string heldProgramName;
// The displays the program asks Qt for, which the line names when it cannot open one.
DisplayVariables askedDisplays;

// Ends the program with one line: the displays it tried, or else Qt's own message.
[[noreturn]] void EndWithoutDisplay(const QStringList& displays, const QString& fatal = {}) {
    const QString line =
        displays.isEmpty()
            ? fatal
            : QStringLiteral("no display to open the window on; tried ") + displays.join(" and ");
    ReportStartUpError(heldProgramName, heldProgramName + ": " + line.toStdString());
    // Qt is half made and cannot be taken down in order; there is nothing to save.
    std::_Exit(1);
}

[[noreturn]] void NoDisplay(const QString& fatal) {
    QStringList displays;
    for (const HeldMessage& message : heldMessages)
        if (const std::optional<QString> display = TriedDisplayIn(message.text, askedDisplays))
            displays << *display;
    EndWithoutDisplay(displays, fatal);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        NoDisplay(text);
    heldMessages.push_back(
        {type, context.file, context.function, context.category, context.line, text});
}

// Qt leaves out what it does not know of a message's context, as a release build does the file and
// the function, and its handler tells a part left out from an empty one: "unknown" in
// QT_MESSAGE_PATTERN, no category where an empty one would begin the line with ": ".
const char* Part(const QByteArray& kept) {
    return kept.isNull() ? nullptr : kept.constData();
}

void ReleaseMessages() {
    qInstallMessageHandler(releaseTo);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(Part(message.file), message.line, Part(message.function),
                                         Part(message.category));
        releaseTo(message.type, context, message.text);
    }
    heldMessages.clear();
}
} // namespace

void TApplication::Initialize(const std::string& programName, int argumentCount, char** arguments) {
    OpenClosedStandardStreams();
    if (qtApplication_)
        return;
    programName_ = programName;
    if (QApplication::instance())
        return;
    commandLine_.emplace(programName_, argumentCount, arguments);
    heldProgramName = programName_;
    askedDisplays = commandLine_->AskedDisplays();
    if (const QStringList missing = MissingPlatforms(commandLine_->AskedPlatforms());
        !missing.isEmpty()) {
        QStringList displays;
        for (const QString& platform : missing)
            displays << TriedDisplay(platform, PlatformPlugin::Missing, askedDisplays);
        EndWithoutDisplay(displays);
    }
    releaseTo = qInstallMessageHandler(HoldMessage);
    qtApplication_ = std::make_unique<QApplication>(commandLine_->QtArgumentCount(),
                                                    commandLine_->QtArguments());
    ReleaseMessages();
}

void TApplication::Abort(const char* formClass, const DefinitionError& error) {
    ReportStartUpError(programName_, programName_ + ": cannot create the window " + formClass +
                                         ": " + error.what());
    forms_.clear();
    qtApplication_.reset();
    std::exit(1);
}

void TApplication::Run() {
    if (TForm* main = MainForm())
        RunMainLoop(*main);
    forms_.clear();
    qtApplication_.reset();
}
