// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QObject>

// A picture, already decoded: what a TImage shows, or a window's icon.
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
