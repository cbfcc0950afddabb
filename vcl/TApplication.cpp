// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"

#include "vcl/StartUpError.h"

#include <cstdio>
#include <cstdlib>

// The application object lives as long as the process and is never destroyed: Qt may end the
// process from inside the message loop (when the display goes away), after its own parts are gone
// and while the forms still need them to close.
TApplication* Application = new TApplication;

void TApplication::Initialize(const std::string& programName) {
    if (qtApplication_)
        return;
    programName_ = programName;
    if (QApplication::instance())
        return;
    arguments_ = {programName_.data(), nullptr};
    qtApplication_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
}

void TApplication::Abort(const char* formClass, const DefinitionError& error) {
    ReportStartUpError(programName_, programName_ + ": cannot create the window " + formClass +
                                         ": " + error.what());
    forms_.clear();
    qtApplication_.reset();
    std::exit(1);
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->show();
        QApplication::exec();
    }
    forms_.clear();
    qtApplication_.reset();
}
