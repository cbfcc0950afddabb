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

// Picture bytes in a definition's {hex} block, tagged with their picture class.
inline QByteArray PictureBlock(const QByteArray& pictureClass, const QByteArray& file) {
    QByteArray data;
    data += char(pictureClass.size());
    data += pictureClass;
    const quint32 size = quint32(file.size());
    for (int shift = 0; shift < 32; shift += 8)
        data += char((size >> shift) & 0xFF);
    data += file;
    return "{" + data.toHex().toUpper() + "}";
}
