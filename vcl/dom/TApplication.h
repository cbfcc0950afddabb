// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"
#include "vcl/TForm.h"

#include <memory>
#include <string>
#include <vector>

// The application object: it owns the forms. The first form created is the main form; closing it
// ends the program, and the page says so (#sweeplet-ended). The browser runs the message loop.
class TApplication {
public:
    // A page has no command line: the arguments are not read.
    void Initialize(const std::string& programName, int = 0, char** = nullptr) {
        programName_ = programName;
    }
    // A browser has no desktop entry to tie the window to: the page is the program's place.
    void SetDesktopFileName(const String&) {}
    // Nothing on the page asks for the version.
    void SetVersion(const String&) {}

    // A window whose definition is wrong stops the program with a message on the page
    // (#sweeplet-error) and the console.
    template <class Form> void CreateForm(Form*& reference) {
        try {
            auto form = std::make_unique<Form>();
            reference = form.get();
            forms_.push_back(std::move(form));
        } catch (const DefinitionError& error) {
            Abort(Form::publishedClass.name, error);
        }
    }

    // Shows the main form and returns: the browser brings its events from then on, until it is
    // closed.
    void Run();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

    // A form has taken itself off the page.
    void Closed(TForm& form);

private:
    [[noreturn]] void Abort(const char* formClass, const DefinitionError& error);
    static void End(void* application);

    std::string programName_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
