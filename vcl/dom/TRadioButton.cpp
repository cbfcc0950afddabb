// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TRadioButton.h"

#include "vcl/Elements.h"
#include "vcl/TForm.h"

TRadioButton::TRadioButton(TForm* owner) : TRadioButton(*owner, Elements::NewInput("radio")) {}

TRadioButton::TRadioButton(TForm& owner, emscripten::val input)
    : TButtonControl(owner, Elements::NewLabel(input, "vcl-radio"), input) {
    SetGroup(owner.Name());
    Listen(input, "change");
}

void TRadioButton::SetGroup(const std::string& name) {
    Focusable().set("name", name.empty() ? std::string("vcl-form") : name);
}

// The browser clears the others of the group as it selects one, and tells nothing of them.
void TRadioButton::ClearOthers() {
    for (TControl* control : Owner().Controls())
        if (auto* radio = dynamic_cast<TRadioButton*>(control); radio && radio != this)
            radio->checked_ = false;
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == checked_)
        return;
    checked_ = checked;
    Focusable().set("checked", checked);
    if (!checked)
        return;
    ClearOthers();
    Click();
}

// A change is only ever to selected: the user's click or arrow key, which the browser has made.
void TRadioButton::HandleEvent(const emscripten::val&) {
    checked_ = true;
    ClearOthers();
    Click();
}
