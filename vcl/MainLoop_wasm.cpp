// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/MainLoop.h"
#include "vcl/TForm.h"
#include "vcl/WebPage.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <emscripten.h>

namespace {
QtMessageHandler qtHandler = nullptr;

// The browser's console shows standard error as errors: Qt's debug and information messages go
// to standard output, the console's log, instead.
void ToConsole(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt 6.4's wasm clipboard reports each copy that went well as a warning.
    if (type == QtDebugMsg || type == QtInfoMsg || text == QLatin1StringView("copy succeeeded")) {
        std::printf("%s\n", qPrintable(text));
        std::fflush(stdout);
        return;
    }
    qtHandler(type, context, text);
}

// The runtime stops with nothing left to do: no file is open, and Qt's own ending would run the
// destructors of parts still in use by the browser's callbacks.
void End(void*) {
    std::fflush(nullptr);
    std::_Exit(0);
}
} // namespace

void RunMainLoop(TForm& mainForm) {
    qtHandler = qInstallMessageHandler(ToConsole);
    // The page shows each text box's text in a live region, which a screen reader reads out.
    for (const QLineEdit* box : mainForm.findChildren<QLineEdit*>()) {
        QObject::connect(box, &QLineEdit::textChanged, [](const QString& text) {
            TellPage("sweeplet-text", text.toStdString());
        });
    }
    // Closing the main form ends the program as on the desktop: the page is told, and the runtime
    // stops once the event that closed the form is over. The browser's loop would otherwise keep
    // a window that is gone.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
        TellPage("sweeplet-ended", "");
        emscripten_async_call(End, nullptr, 0);
    });
    mainForm.show();
    // In the page this returns at once, leaving the loop to the browser.
    QApplication::exec();
}
