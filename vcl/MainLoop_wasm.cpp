// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/MainLoop.h"
#include "vcl/TForm.h"
#include "vcl/WebPage.h"

#include <QApplication>
#include <QLineEdit>
#include <emscripten.h>

void RunMainLoop(TForm& mainForm) {
    // The page shows each text box's text in a live region, which a screen reader reads out.
    for (const QLineEdit* box : mainForm.findChildren<QLineEdit*>()) {
        QObject::connect(box, &QLineEdit::textChanged, [](const QString& text) {
            TellPage("sweeplet-text", text.toStdString());
        });
    }
    // Closing the main form ends the program as on the desktop: the runtime stops, and the page,
    // told first, says so. The browser's loop would otherwise keep a window that is gone.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [] {
        TellPage("sweeplet-ended", "");
        emscripten_force_exit(0);
    });
    mainForm.show();
    // In the page this returns at once, leaving the loop to the browser.
    QApplication::exec();
}
