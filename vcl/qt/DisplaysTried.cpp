// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DisplaysTried.h"

#include <QRegularExpression>

QString TriedDisplay(const QString& platform, PlatformPlugin plugin,
                     const DisplayVariables& variables) {
    if (plugin == PlatformPlugin::Missing)
        return QStringLiteral("the platform \"%1\", which Qt does not have").arg(platform);
    if (platform == QLatin1StringView("xcb")) {
        if (variables.x11.isEmpty())
            return QStringLiteral("an X display (DISPLAY is not set)");
        return QStringLiteral("the X display \"%1\"").arg(variables.x11);
    }
    if (platform.startsWith(QLatin1StringView("wayland")))
        return QStringLiteral("the Wayland display \"%1\"").arg(variables.wayland);
    return QStringLiteral("the platform \"%1\"").arg(platform);
}

// Qt could load a plugin that it found but that could not open its display; one it could not
// find it does not have.
std::optional<QString> TriedDisplayIn(const QString& message, const DisplayVariables& variables) {
    static const QRegularExpression tried(
        QStringLiteral("Could not (load|find) the Qt platform plugin \"([^\"]*)\""));
    const QRegularExpressionMatch match = tried.match(message);
    if (!match.hasMatch())
        return std::nullopt;
    return TriedDisplay(match.captured(2),
                        match.captured(1) == QLatin1StringView("load") ? PlatformPlugin::Present
                                                                       : PlatformPlugin::Missing,
                        variables);
}

// Qt tries the platforms in turn and takes the first it has, so one linked is enough.
QStringList PlatformsNotLinked(const QString& asked, const QStringList& linked) {
    QStringList missing;
    for (const QString& entry : asked.split(u';', Qt::SkipEmptyParts)) {
        const QString platform = entry.section(u':', 0, 0).trimmed();
        if (linked.contains(platform.toLower()))
            return {};
        missing << platform;
    }
    return missing;
}
