// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the one line names when the program finds no display to open the window on: for each
// platform Qt tried, the display it tried there.

// The displays that Qt is asked for.
struct DisplayVariables {
    QString x11;     // the X display, empty when none is named
    QString wayland; // WAYLAND_DISPLAY, or "wayland-0", which Qt takes when it is not set
};

enum class PlatformPlugin { Missing, Present };

QString TriedDisplay(const QString& platform, PlatformPlugin plugin,
                     const DisplayVariables& variables);

// The display that a message of Qt's, that it could not load or find a platform's plugin, tells
// was tried; none for any other message.
std::optional<QString> TriedDisplayIn(const QString& message, const DisplayVariables& variables);

// The platforms that QT_QPA_PLATFORM's value asks for, in its order, when none of them is among
// those linked into the program (names in lower case); none when one of them is.
QStringList PlatformsNotLinked(const QString& asked, const QStringList& linked);
