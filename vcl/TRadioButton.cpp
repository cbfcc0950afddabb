// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TRadioButton.h"

#include <QKeyEvent>
#include <algorithm>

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

// The group is the radio buttons of one window, in tab order.
TRadioButton* TRadioButton::Neighbour(int step) const {
    QList<TRadioButton*> group =
        parentWidget()->findChildren<TRadioButton*>(Qt::FindDirectChildrenOnly);
    std::stable_sort(group.begin(), group.end(), [](const TRadioButton* a, const TRadioButton* b) {
        return a->TabOrder() < b->TabOrder();
    });
    const qsizetype count = group.size();
    return group[(group.indexOf(this) + step + count) % count];
}

void TRadioButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    default:
        QRadioButton::keyPressEvent(event);
        return;
    }
    TRadioButton* next = Neighbour(step);
    next->setFocus(Qt::OtherFocusReason);
    next->click();
}
