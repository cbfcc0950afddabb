// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QString>
#include <optional>

struct QMetaObject;

// The one list of the layer's control classes: those a window definition may name, and what a
// screen reader meets each as. A new control is added here alone.
struct ControlClass {
    const QMetaObject* meta;
    // A role of the layer's own, or none for the interface Qt gives the Qt class it is made of.
    std::optional<QAccessible::Role> accessibleRole;
};

// The control class of that name; none if the layer has no such control.
const ControlClass* FindControlClass(const QString& className);
