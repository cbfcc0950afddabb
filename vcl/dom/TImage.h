// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"
#include "vcl/TPicture.h"

#include <memory>

// A picture control. It shows its picture at the picture's own size from its top-left corner,
// clipped to the control; a hidden control is not there for a screen reader either. Its
// accessible name is the picture's alternative text.
class TImage : public TControl {
public:
    explicit TImage(TForm* owner);

    TPicture* Picture() const { return picture_.get(); }

    void WindowShown() override;

protected:
    const char* NameAttribute() const override { return "alt"; }

private:
    void ShowPicture();

    std::unique_ptr<TPicture> picture_;
    bool windowShown_ = false;
};
