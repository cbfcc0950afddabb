// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/CommandLine.h"
#include "vcl/FormDefinition.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The application object: it owns the forms and runs the message loop. The first form created
// is the main form; closing it ends the loop.
class TApplication {
public:
    // Reads the program's command line (see CommandLine.h) and starts Qt with it; with none, Qt
    // has the program's name alone. The name also begins the message of a window that cannot be
    // created.
    void Initialize(const std::string& programName, int argumentCount = 0,
                    char** arguments = nullptr);
    // The version that --version shows.
    void SetVersion(const String& version) { QCoreApplication::setApplicationVersion(version); }
    // The name of the program's desktop entry, by which a Wayland compositor finds its icon.
    void SetDesktopFileName(const String& name) { QGuiApplication::setDesktopFileName(name); }

    // A window whose definition is wrong ends the program with a message and status 1.
    template <class Form> void CreateForm(Form*& reference) {
        try {
            auto form = std::make_unique<Form>();
            reference = form.get();
            forms_.push_back(std::move(form));
        } catch (const DefinitionError& error) {
            Abort(Form::publishedClass.name, error);
        }
    }

    // Shows the main form and takes events until it is closed; then frees the forms.
    void Run();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

private:
    [[noreturn]] void Abort(const char* formClass, const DefinitionError& error);

    std::string programName_;
    std::optional<CommandLine> commandLine_;
    std::unique_ptr<QApplication> qtApplication_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
