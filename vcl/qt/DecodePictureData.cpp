// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Pictures.h"

#include <QtEndian>

// Reads a class name and a byte count from the front of the data and hands the rest to that
// class's decoder. Each failure returns a null image, with the reason in *error unless error is
// null.
QImage DecodePictureData(QByteArrayView data, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return QImage();
    };
    if (data.isEmpty())
        return fail(QStringLiteral("no picture class"));
    // Unsigned, so that a length over 127 does not turn negative and pass the size check below.
    const qsizetype classLength = uchar(data[0]);
    if (data.size() < 1 + classLength + 4)
        return fail(QStringLiteral("the picture's header is cut short"));
    const QByteArrayView pictureClass = data.sliced(1, classLength);
    // For "TBitmap", of length 7, the count is at offset 8 and the picture at 12.
    const quint32 size = qFromLittleEndian<quint32>(data.data() + 1 + classLength);
    const QByteArrayView bytes = data.sliced(1 + classLength + 4);
    // Surplus bytes are refused as well as missing ones.
    if (size != quint64(bytes.size()))
        return fail(QStringLiteral("%1 says %2 bytes but holds %3")
                        .arg(QLatin1StringView(pictureClass))
                        .arg(size)
                        .arg(bytes.size()));
    QString why;
    QImage image;
    if (pictureClass == "TJPEGImage")
        image = DecodeJpeg(bytes, &why);
    else if (pictureClass == "TBitmap")
        image = DecodeBitmap(bytes, &why);
    else
        return fail(
            QStringLiteral("unknown picture class '%1'").arg(QLatin1StringView(pictureClass)));
    if (image.isNull())
        return fail(
            QStringLiteral("%1 bytes do not decode: %2").arg(QLatin1StringView(pictureClass), why));
    return image;
}
