// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

// A radio button; the radio buttons of one window form one group, one stop of Tab. OnClick fires
// only when the button becomes selected, after the others of the group have been cleared without
// firing. A click on the selected button, and clearing it, fire nothing. A click anywhere on its
// label selects it; the arrow keys move through the group and select, as the browser's radio
// buttons do.
class TRadioButton : public TButtonControl {
public:
    explicit TRadioButton(TForm* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    // Joins the group of the window's name.
    void SetGroup(const std::string& name);

protected:
    TRadioButton(TForm& owner, emscripten::val input);

    void HandleEvent(const emscripten::val& event) override;

private:
    void ClearOthers();

    bool checked_ = false;
};
