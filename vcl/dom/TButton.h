// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

// A push button: OnClick fires when the user presses it, by pointer, Space or Enter, as the
// browser's own button takes them. No button is the window's default.
class TButton : public TButtonControl {
public:
    explicit TButton(TForm* owner);

protected:
    TButton(TForm& owner, emscripten::val button);

    void HandleEvent(const emscripten::val& event) override;
};
