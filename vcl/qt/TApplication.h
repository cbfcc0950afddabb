// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <array>
#include <memory>
#include <string>
#include <vector>

// The application object: it owns the forms and runs the message loop. The first form created
// is the main form; closing it ends the loop.
class TApplication {
public:
    // Starts Qt with the program's name as its whole command line, since the program takes no
    // arguments; the name also begins the message of a window that cannot be created.
    void Initialize(const std::string& programName);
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

    // What Qt is given as the command line, which must outlive its application object.
    std::string programName_;
    int argumentCount_ = 1;
    std::array<char*, 2> arguments_{};
    std::unique_ptr<QApplication> qtApplication_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
