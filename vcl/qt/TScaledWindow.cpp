// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TScaledWindow.h"

#include <QWidget>

qreal WindowScale(const QWidget& control) {
    const auto* window = dynamic_cast<const TScaledWindow*>(control.window());
    return window ? window->LayoutScale() : 1;
}
