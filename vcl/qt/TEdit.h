// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"

#include <QLineEdit>

// A single-line text box that the user can edit.
class TEdit : public QLineEdit, public TWinControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* owner);

    QString Text() const { return text(); }
    void SetText(const QString& text);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void SelectPendingText();

    bool selectionPending_ = false;

    VCL_CONTROL_HIDES_QT_SETTERS
    using QLineEdit::setText;
};
