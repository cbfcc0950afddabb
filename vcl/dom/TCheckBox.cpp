// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TCheckBox.h"

#include "vcl/Elements.h"

TCheckBox::TCheckBox(TForm* owner) : TCheckBox(*owner, Elements::NewInput("checkbox")) {}

TCheckBox::TCheckBox(TForm& owner, emscripten::val input)
    : TButtonControl(owner, Elements::NewLabel(input, "vcl-checkbox"), input) {
    Listen(input, "change");
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    Focusable().set("checked", checked);
    Click();
}

// The user's change, which the browser has made already.
void TCheckBox::HandleEvent(const emscripten::val&) {
    checked_ = Focusable()["checked"].as<bool>();
    Click();
}
