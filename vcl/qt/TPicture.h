// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <string>

// The pictures of one window, each decoded once: the same bytes, such as one room shown twice,
// share one image.
class PictureCache {
public:
    // The picture, or a null image and the reason in *error.
    QImage Decode(const Bytes& data, std::string* error);

private:
    QHash<QByteArray, QImage> decoded_;
};

// A picture, already decoded: what a TImage shows, or a window's icon.
class TPicture : public QObject {
    Q_OBJECT

public:
    explicit TPicture(QObject* owner);

    const QImage& Data() const { return data_; }
    void SetData(const QImage& data);
    // Takes the picture a window definition holds; returns why it cannot, or nothing.
    std::string Load(const Bytes& data, PictureCache& cache);

signals:
    void Changed();

private:
    QImage data_;
};
