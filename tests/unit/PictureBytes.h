// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Fixtures.h"

#include <QByteArray>
#include <QtEndian>
#include <cstdlib>

// The room picture with another size in its frame header: its data no longer fits.
inline QByteArray Claiming(int width, int height) {
    QByteArray bytes = AssetBytes("room.jpg");
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width);
    return bytes;
}

struct BitmapHeader {
    qint32 width;
    qint32 height;
    quint16 bitsPerPixel = 24;
    quint32 compression = 0;
    quint32 headerSize = 40;
};

// A black Windows bitmap with that header, and all the pixels it calls for if they take less
// than 256 MiB.
inline QByteArray Bitmap(const BitmapHeader& header) {
    const qint64 rowSize = (qint64(header.width) * header.bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = std::abs(qint64(header.height));
    const bool small = rowSize > 0 && rows > 0 && rowSize < (qint64(1) << 28) / rows;
    const qint64 pixels = small ? rowSize * rows : 0;
    QByteArray bytes(14 + 40, '\0');
    auto* at = reinterpret_cast<uchar*>(bytes.data());
    at[0] = 'B';
    at[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size() + pixels), at + 2);
    qToLittleEndian<quint32>(14 + 40, at + 10);
    qToLittleEndian<quint32>(header.headerSize, at + 14);
    qToLittleEndian<qint32>(header.width, at + 18);
    qToLittleEndian<qint32>(header.height, at + 22);
    qToLittleEndian<quint16>(1, at + 26);
    qToLittleEndian<quint16>(header.bitsPerPixel, at + 28);
    qToLittleEndian<quint32>(header.compression, at + 30);
    bytes += QByteArray(qsizetype(pixels), '\0');
    return bytes;
}
