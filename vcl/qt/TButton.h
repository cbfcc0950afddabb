// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QPushButton>

// A push button: OnClick fires when the user presses it, by mouse, Space or Enter. No button is
// the window's default, so Enter presses only the button that has the focus.
class TButton : public QPushButton, public TButtonControl {
    Q_OBJECT

public:
    explicit TButton(QWidget* owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    VCL_BUTTON_CONTROL_HIDES_QT_SETTERS
};
