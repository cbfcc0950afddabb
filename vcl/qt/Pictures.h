// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// Each decoder returns the picture, or a null image and the reason in *error. None of them
// allocates for a picture larger than this, whatever its header claims.
inline constexpr int MaximumPictureSide = 4096;

QImage DecodeJpeg(QByteArrayView bytes, QString* error);
QImage DecodeBitmap(QByteArrayView bytes, QString* error);

// A picture as a window definition stores it: the name of its picture class ("TJPEGImage" or
// "TBitmap") as one length byte and the name, then the file's size as four bytes, little-endian,
// then the file's bytes.
QImage DecodePictureData(QByteArrayView data, QString* error);
