// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TControl.h"
#include "vcl/TPicture.h"

#include <QWidget>

// A picture control. It draws its picture at the picture's own pixel size from its top-left
// corner, clipped to the control; a hidden control draws nothing.
class TImage : public QWidget, public TControl {
    Q_OBJECT

public:
    explicit TImage(QWidget* owner);

    TPicture* Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TPicture* picture_;

    VCL_CONTROL_HIDES_QT_SETTERS
};
