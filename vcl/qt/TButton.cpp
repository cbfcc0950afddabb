// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* owner)
    : QPushButton(owner), TButtonControl(static_cast<QAbstractButton&>(*this)) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
