// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TImage.h"

#include "vcl/TScaledWindow.h"

#include <QPainter>

TImage::TImage(QWidget* owner)
    : QWidget(owner), TControl(static_cast<QWidget&>(*this)), picture_(new TPicture(this)) {
    connect(picture_, &TPicture::Changed, this, qOverload<>(&QWidget::update));
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal scale = WindowScale(*this);
    painter.scale(scale, scale);
    painter.drawImage(0, 0, picture_->Data());
}
