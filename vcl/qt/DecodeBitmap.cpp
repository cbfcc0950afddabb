// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Pictures.h"

#include <QtEndian>
#include <cstdlib>

namespace {
constexpr qsizetype fileHeaderSize = 14;
constexpr qsizetype infoHeaderSize = 40;

// The rows of an uncompressed 24-bit bitmap, blue, green, red, bottom row first unless the height
// is negative. The program's own pictures are all of this kind; reading them here spares the
// start-up Qt's search of its image format plugins.
QImage DecodeRows(const uchar* rows, int width, qint32 signedHeight, int rowSize) {
    const bool bottomUp = signedHeight > 0;
    const int height = bottomUp ? signedHeight : -signedHeight;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    for (int y = 0; y < height; ++y) {
        const uchar* source = rows + qsizetype(bottomUp ? height - 1 - y : y) * rowSize;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = qRgb(source[2], source[1], source[0]);
    }
    return image;
}
} // namespace

QImage DecodeBitmap(QByteArrayView bytes, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (bytes.size() < fileHeaderSize + infoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return fail(QStringLiteral("not a Windows bitmap"));
    // The sizes are checked first, so that nothing allocates for a picture larger than any the
    // program shows.
    const auto* header = reinterpret_cast<const uchar*>(bytes.data()) + fileHeaderSize;
    if (qFromLittleEndian<quint32>(header) < infoHeaderSize)
        return fail(QStringLiteral("an unsupported bitmap header"));
    const qint64 width = qFromLittleEndian<qint32>(header + 4);
    const qint64 height = std::abs(qint64(qFromLittleEndian<qint32>(header + 8)));
    if (width <= 0 || height <= 0 || width > MaximumPictureSide || height > MaximumPictureSide)
        return fail(
            QStringLiteral("a bitmap of %1x%2 pixels is out of bounds").arg(width).arg(height));
    // Qt fills the rows of a cut-short bitmap with nothing and calls it read; the pixels of an
    // uncompressed one must all be there.
    const quint32 compression = qFromLittleEndian<quint32>(header + 16);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(header + 14);
    const quint32 pixelsAt = qFromLittleEndian<quint32>(bytes.data() + 10);
    const qint64 rowSize = (width * bitsPerPixel + 31) / 32 * 4;
    if ((compression == 0 || compression == 3) && pixelsAt + rowSize * height > bytes.size())
        return fail(QStringLiteral("the bitmap is cut short"));
    if (compression == 0 && bitsPerPixel == 24) {
        QImage image = DecodeRows(reinterpret_cast<const uchar*>(bytes.data()) + pixelsAt,
                                  int(width), qFromLittleEndian<qint32>(header + 8), int(rowSize));
        return image.isNull() ? fail(QStringLiteral("no memory for the picture")) : image;
    }
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        return fail(QStringLiteral("the bitmap's bytes do not decode"));
    return image;
}
