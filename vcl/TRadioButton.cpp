#include "vcl/TRadioButton.h"

TRadioButton::TRadioButton(QWidget* owner)
    : QRadioButton(owner), TButtonControl(static_cast<QAbstractButton&>(*this)) {
    // Qt's exclusive group clears the others before it reports the new selection.
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            Click();
    });
}

void TRadioButton::SetChecked(bool checked) {
    if (checked == Checked())
        return;
    // Qt refuses to clear the selected button of an exclusive group; the program may.
    setAutoExclusive(checked);
    setChecked(checked);
    setAutoExclusive(true);
}
