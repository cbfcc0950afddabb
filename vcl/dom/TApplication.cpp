// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"

#include "vcl/Elements.h"

#include <cstdio>
#include <cstdlib>
#include <emscripten/eventloop.h>

// The application object lives as long as the program's instance in the page.
TApplication* Application = new TApplication;

namespace {
void HideLoading() {
    if (emscripten::val loading = Elements::ById("sweeplet-loading"); !loading.isNull())
        Elements::SetHidden(loading, true);
}

// Shows the page's element of that id, in place of its loading indication.
void ShowPagePart(const char* id, const std::string& text = {}) {
    HideLoading();
    emscripten::val part = Elements::ById(id);
    if (part.isNull())
        return;
    if (!text.empty())
        Elements::SetText(part, String(text));
    Elements::SetHidden(part, false);
}
} // namespace

void TApplication::Abort(const char* formClass, const DefinitionError& error) {
    const std::string line =
        programName_ + ": cannot create the window " + formClass + ": " + error.what();
    ShowPagePart("sweeplet-error", line);
    std::fputs((line + "\n").c_str(), stderr);
    forms_.clear();
    std::exit(1);
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->Show();
        HideLoading();
    }
}

// The forms are freed once the event that closed the main form is over, since a handler of one
// of its controls may be what closed it.
void TApplication::Closed(TForm& form) {
    if (&form == MainForm())
        emscripten_set_timeout(&TApplication::End, 0, this);
}

// The page says so, and takes the focus to its way back, before the window goes.
void TApplication::End(void* application) {
    ShowPagePart("sweeplet-ended");
    if (emscripten::val again = Elements::ById("sweeplet-again"); !again.isNull())
        again.call<void>("focus");
    static_cast<TApplication*>(application)->forms_.clear();
}
