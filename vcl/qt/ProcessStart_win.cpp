// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DisplaysTried.h"
#include "vcl/ProcessStart.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

// Files on Windows are opened as handles, which never take the place of a standard stream.
void OpenClosedStandardStreams() {}

// Qt on Windows shows a message box of its own, and waits for the user to close it, before it
// reports that no platform could be opened: the program's line would come second. Qt is linked in
// statically there, with its platforms; so a platform asked for that is not among them is known to
// be missing before Qt starts.
QStringList MissingPlatforms(const QString& asked) {
    QStringList linked;
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins()) {
        const QJsonObject metaData = plugin.metaData();
        if (metaData.value("IID").toString().startsWith(
                QLatin1StringView("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
            for (const QJsonValue key :
                 metaData.value("MetaData").toObject().value("Keys").toArray())
                linked << key.toString().toLower();
    }
    return PlatformsNotLinked(asked, linked);
}
