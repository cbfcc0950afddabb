// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/MainLoop.h"

#include "vcl/TForm.h"

#include <QApplication>

void RunMainLoop(TForm& mainForm) {
    mainForm.show();
    QApplication::exec();
}
