// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TPicture.h"

TPicture::TPicture(QObject* owner) : QObject(owner) {}

void TPicture::SetData(const QImage& data) {
    if (data == data_)
        return;
    data_ = data;
    emit Changed();
}
