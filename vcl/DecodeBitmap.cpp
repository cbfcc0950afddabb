#include "vcl/Pictures.h"

#include <QtEndian>
#include <cstdlib>

namespace {
constexpr qsizetype fileHeaderSize = 14;
constexpr qsizetype infoHeaderSize = 40;
} // namespace

QImage DecodeBitmap(QByteArrayView bytes, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (bytes.size() < fileHeaderSize + infoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return fail(QStringLiteral("not a Windows bitmap"));
    // Qt reads the rest; the sizes are checked first, so that it never allocates for a picture
    // larger than any the program shows.
    const auto* header = reinterpret_cast<const uchar*>(bytes.data()) + fileHeaderSize;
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
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        return fail(QStringLiteral("the bitmap's bytes do not decode"));
    return image;
}
