#pragma once

#include "vcl/TControl.h"

#include <QPushButton>

// A push button: OnClick fires when the user presses it, by mouse or by key.
class TButton : public QPushButton, public TButtonControl {
    Q_OBJECT
    VCL_BUTTON_CONTROL_PROPERTIES

public:
    Q_INVOKABLE explicit TButton(QWidget* owner);
};
