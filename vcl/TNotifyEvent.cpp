// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TNotifyEvent.h"

#include <QMetaMethod>
#include <QObject>
#include <QPointer>

TNotifyEvent FindHandler(QObject& form, QByteArrayView name) {
    const QByteArray signature = name.toByteArray() + "(QObject*)";
    const int index = form.metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        return {};
    const QMetaMethod method = form.metaObject()->method(index);
    return [window = QPointer<QObject>(&form), method](QObject* sender) {
        if (window)
            method.invoke(window, Qt::DirectConnection, Q_ARG(QObject*, sender));
    };
}
