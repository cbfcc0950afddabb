#include "vcl/TRadioButton.h"

TRadioButton::TRadioButton(QWidget* owner)
    : QRadioButton(owner), TButtonControl(static_cast<QAbstractButton&>(*this)) {
    // Qt's own exclusivity refuses to clear the selected button, so the group is kept here.
    setAutoExclusive(false);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            BecomeSelected();
    });
}

void TRadioButton::SetChecked(bool checked) {
    if (checked != Checked())
        setChecked(checked);
}

void TRadioButton::nextCheckState() {
    // A click selects; it never clears.
    SetChecked(true);
}

void TRadioButton::BecomeSelected() {
    if (QWidget* window = parentWidget()) {
        for (TRadioButton* other : window->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other != this)
                other->SetChecked(false);
    }
    Click();
}
