#pragma once

#include "vcl/TControl.h"

#include <QRadioButton>

// A radio button; the radio buttons of one window form one group. OnClick fires only when the
// button becomes selected, after the others of the group have been cleared without firing. A
// click on the selected button, and clearing it, fire nothing. The arrow keys select the next or
// previous button of the group.
class TRadioButton : public QRadioButton, public TButtonControl {
    Q_OBJECT
    VCL_BUTTON_CONTROL_PROPERTIES
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)

public:
    Q_INVOKABLE explicit TRadioButton(QWidget* owner);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
};
