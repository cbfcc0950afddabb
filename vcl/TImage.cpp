#include "vcl/TImage.h"

#include <QPainter>

TPicture::TPicture(QObject* owner) : QObject(owner) {}

void TPicture::SetData(const QImage& data) {
    if (data == data_)
        return;
    data_ = data;
    emit Changed();
}

TImage::TImage(QWidget* owner)
    : QWidget(owner), TControl(static_cast<QWidget&>(*this)), picture_(new TPicture(this)) {
    connect(picture_, &TPicture::Changed, this, qOverload<>(&QWidget::update));
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_->Data());
}
