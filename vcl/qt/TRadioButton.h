// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QRadioButton>

// A radio button; the radio buttons of one window form one group. OnClick fires only when the
// button becomes selected, after the others of the group have been cleared without firing. A
// click on the selected button, and clearing it, fire nothing. A click anywhere in the control's
// rectangle selects it. Down and Right move the focus to the next button of the group in tab
// order, Up and Left to the previous one, round the group, and select it as a click does.
class TRadioButton : public QRadioButton, public TButtonControl {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* owner);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);

protected:
    bool hitButton(const QPoint& point) const override { return rect().contains(point); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    TRadioButton* Neighbour(bool forward);

    VCL_BUTTON_CONTROL_HIDES_QT_SETTERS
};
