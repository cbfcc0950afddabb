// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TImage.h"

#include "vcl/TForm.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {
// A screen reader meets a picture control as an image, with the name and description it carries.
QAccessibleInterface* AccessibleImage(const QString& className, QObject* object) {
    if (className == QLatin1StringView(TImage::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}
} // namespace

TImage::TImage(QWidget* owner)
    : QWidget(owner), TControl(static_cast<QWidget&>(*this)), picture_(new TPicture(this)) {
    static const bool accessible = (QAccessible::installFactory(AccessibleImage), true);
    Q_UNUSED(accessible);
    connect(picture_, &TPicture::Changed, this, qOverload<>(&QWidget::update));
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(LayoutScale(*this), LayoutScale(*this));
    painter.drawImage(0, 0, picture_->Data());
}
