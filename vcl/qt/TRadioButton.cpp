// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TRadioButton.h"

#include <QKeyEvent>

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

// The group is the radio buttons of one window, met in the order Tab goes, round the window.
TRadioButton* TRadioButton::Neighbour(bool forward) {
    QWidget* widget = this;
    do
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
    while (widget != this &&
           !(qobject_cast<TRadioButton*>(widget) && widget->parentWidget() == parentWidget()));
    return static_cast<TRadioButton*>(widget);
}

void TRadioButton::keyPressEvent(QKeyEvent* event) {
    bool forward = true;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        forward = false;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    TRadioButton* next = Neighbour(forward);
    next->setFocus(Qt::OtherFocusReason);
    next->click();
}
