// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

// A two-state check box. OnClick fires on every change of Checked, made by the user or by the
// program, after the change; setting the state it already has fires nothing. A click anywhere on
// its label toggles it; Space does, as the browser's check box takes it, and Enter does nothing.
class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TForm* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

protected:
    TCheckBox(TForm& owner, emscripten::val input);

    void HandleEvent(const emscripten::val& event) override;

private:
    bool checked_ = false;
};
