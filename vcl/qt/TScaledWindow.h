// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QWidget;

// A window that lays its controls out at a scale of its own, which they read from here: the
// controls know this interface alone, not the window class that calls down into them.
class TScaledWindow {
public:
    // The scale the controls are laid out at, 1 unless the designed size does not fit the screen.
    virtual qreal LayoutScale() const = 0;

protected:
    ~TScaledWindow() = default;
};

// The layout scale of the window a control lies in; 1 in a window that has none.
qreal WindowScale(const QWidget& control);
