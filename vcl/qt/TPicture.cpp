// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TPicture.h"

#include "vcl/Pictures.h"

TPicture::TPicture(QObject* owner) : QObject(owner) {}

void TPicture::SetData(const QImage& data) {
    if (data == data_)
        return;
    data_ = data;
    emit Changed();
}

std::string TPicture::Load(const Bytes& data, PictureCache& cache) {
    std::string error;
    const QImage image = cache.Decode(data, &error);
    if (image.isNull())
        return error;
    SetData(image);
    return {};
}

QImage PictureCache::Decode(const Bytes& data, std::string* error) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), qsizetype(data.size()));
    if (const auto decoded = decoded_.constFind(bytes); decoded != decoded_.constEnd())
        return *decoded;
    QString why;
    QImage image = DecodePictureData(bytes, &why);
    if (image.isNull()) {
        *error = why.toStdString();
        return image;
    }
    // The key keeps a copy of its own: the definition's bytes go when it has been read.
    decoded_.insert(QByteArray(bytes.constData(), bytes.size()), image);
    return image;
}
