// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TEdit.h"

#include <QFocusEvent>
#include <utility>

TEdit::TEdit(QWidget* owner) : QLineEdit(owner), TWinControl(static_cast<QWidget&>(*this)) {}

void TEdit::SetText(const QString& text) {
    if (text != Text())
        setText(text);
}

namespace {
bool ByKeyboard(const QFocusEvent& event) {
    return event.reason() == Qt::TabFocusReason || event.reason() == Qt::BacktabFocusReason ||
           event.reason() == Qt::ShortcutFocusReason;
}
} // namespace

// Workaround for Qt 6.4's AT-SPI bridge and Orca 43: Qt tells a screen reader of the focus only
// after the box has taken it, and a box that takes it by the keyboard selects its text and moves
// its caret first, which Qt tells at once: Orca takes the caret's move for the focus's, says
// nothing, and then finds the focus already there, so that an empty box is not announced at all
// and a full one is read in pieces. Here the text is selected once Qt has told of the focus; it can
// go when ScreenReader.OrcaKeyboardWalk hears the box, empty and full, without it.
void TEdit::focusInEvent(QFocusEvent* event) {
    if (!ByKeyboard(*event)) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent taken(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&taken);
    selectionPending_ = true;
    QMetaObject::invokeMethod(this, &TEdit::SelectPendingText, Qt::QueuedConnection);
}

// Input that reaches the box before the queued selection, as a browser may deliver it, meets the
// text selected, as it would have been at once.
bool TEdit::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
        SelectPendingText();
        break;
    default:
        break;
    }
    return QLineEdit::event(event);
}

void TEdit::SelectPendingText() {
    if (!std::exchange(selectionPending_, false))
        return;
    if (hasFocus() && !hasSelectedText())
        selectAll();
}
