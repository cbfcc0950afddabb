// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TEdit.h"

TEdit::TEdit(QWidget* owner) : QLineEdit(owner), TWinControl(static_cast<QWidget&>(*this)) {}

void TEdit::SetText(const QString& text) {
    // setText moves the cursor and clears selection and undo history, so equal text is skipped.
    if (text != Text())
        setText(text);
}
