// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QMetaType>
#include <functional>

class QObject;

// An event handler: a method of the window that takes the control that fired the event.
using TNotifyEvent = std::function<void(QObject* Sender)>;
Q_DECLARE_METATYPE(TNotifyEvent)

// Binds the window's handler method of that name, a slot or invokable taking QObject*.
// Returns an empty event when the window has no such method.
TNotifyEvent FindHandler(QObject& form, QByteArrayView name);
