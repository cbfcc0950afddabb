// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QCheckBox>

// A two-state check box. OnClick fires on every change of Checked, made by the user or by the
// program, after the change; setting the state it already has fires nothing. A click anywhere in
// the control's rectangle toggles it.
class TCheckBox : public QCheckBox, public TButtonControl {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget* owner);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }

private:
    VCL_BUTTON_CONTROL_HIDES_QT_SETTERS
};
