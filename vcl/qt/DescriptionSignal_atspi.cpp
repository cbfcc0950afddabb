// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DescriptionSignal.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QWidget>

// Workaround for Qt 6.4's AT-SPI bridge and Orca 43: the bridge tells of a new description with a
// reference to the control where the text belongs, and Orca, taking that for the text, says
// nothing. This tells it again on the bridge's own connection, with the text, as later bridges do;
// it can go with Qt 6.4, when ScreenReader.OrcaKeyboardWalk hears what "clean" did without it.
void TellNewDescription(QWidget& control) {
    QDBusConnection bus(QStringLiteral("a11y"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
    if (!bus.isConnected() || !accessible)
        return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QStringLiteral("/org/a11y/atspi/accessible/") +
            QString::number(QAccessible::uniqueId(accessible)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    signal << QStringLiteral("accessible-description") << 0 << 0
           << QVariant::fromValue(QDBusVariant(accessible->text(QAccessible::Description)))
           << QVariantMap();
    bus.send(signal);
}
