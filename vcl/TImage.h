#pragma once

#include "vcl/TControl.h"

#include <QImage>
#include <QObject>
#include <QWidget>

// The picture a TImage shows, already decoded.
class TPicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage Data READ Data WRITE SetData)

public:
    explicit TPicture(QObject* owner);

    const QImage& Data() const { return data_; }
    void SetData(const QImage& data);

signals:
    void Changed();

private:
    QImage data_;
};

// A picture control. It draws its picture at the picture's own pixel size from its top-left
// corner, clipped to the control; a hidden control draws nothing.
class TImage : public QWidget, public TControl {
    Q_OBJECT
    VCL_CONTROL_PROPERTIES
    Q_PROPERTY(TPicture* Picture READ Picture CONSTANT)

public:
    Q_INVOKABLE explicit TImage(QWidget* owner);

    TPicture* Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture* picture_;
};
