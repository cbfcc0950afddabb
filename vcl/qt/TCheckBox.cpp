// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TCheckBox.h"

TCheckBox::TCheckBox(QWidget* owner)
    : QCheckBox(owner), TButtonControl(static_cast<QAbstractButton&>(*this)) {
    // Every path that changes the state, a click, a key or a setter, ends in toggled.
    connect(this, &QAbstractButton::toggled, this, [this] { Click(); });
}

void TCheckBox::SetChecked(bool checked) {
    if (checked != Checked())
        setChecked(checked);
}
