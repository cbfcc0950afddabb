// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TEdit.h"

#include "vcl/Elements.h"

TEdit::TEdit(TForm* owner) : TEdit(*owner, Elements::NewInput("text")) {}

TEdit::TEdit(TForm& owner, emscripten::val input) : TWinControl(owner, input, input) {
    input.set("spellcheck", false);
    Listen(input, "input");
}

void TEdit::SetText(const String& text) {
    if (text == text_)
        return;
    text_ = text;
    Focusable().set("value", text.toStdString());
}

void TEdit::HandleEvent(const emscripten::val&) {
    text_ = String(Focusable()["value"].as<std::string>());
}
