// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "QtPrinters.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The committed pictures, read from the source tree.
inline QByteArray AssetBytes(const QString& name) {
    QFile file(QStringLiteral(SWEEPLET_ASSETS "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Picture bytes as a definition stores them, tagged with their picture class.
inline QByteArray PictureData(const QByteArray& pictureClass, const QByteArray& file) {
    QByteArray data;
    data += char(pictureClass.size());
    data += pictureClass;
    const quint32 size = quint32(file.size());
    for (int shift = 0; shift < 32; shift += 8)
        data += char((size >> shift) & 0xFF);
    data += file;
    return data;
}

// The same in a definition's {hex} block.
inline QByteArray PictureBlock(const QByteArray& pictureClass, const QByteArray& file) {
    return "{" + PictureData(pictureClass, file).toHex().toUpper() + "}";
}
