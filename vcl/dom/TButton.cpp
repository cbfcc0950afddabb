// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TButton.h"

#include "vcl/Elements.h"

namespace {
emscripten::val NewButton() {
    emscripten::val button = Elements::Create("button");
    button.set("type", std::string("button"));
    return button;
}
} // namespace

TButton::TButton(TForm* owner) : TButton(*owner, NewButton()) {}

TButton::TButton(TForm& owner, emscripten::val button) : TButtonControl(owner, button, button) {
    Listen(button, "click");
}

void TButton::HandleEvent(const emscripten::val&) {
    Click();
}
