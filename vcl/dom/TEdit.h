// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

// A single-line text box that the user can edit.
class TEdit : public TWinControl {
public:
    explicit TEdit(TForm* owner);

    String Text() const { return text_; }
    void SetText(const String& text);

protected:
    TEdit(TForm& owner, emscripten::val input);

    void HandleEvent(const emscripten::val& event) override;

private:
    String text_;
};
