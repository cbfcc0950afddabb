// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's window made by hand with raw Qt: the same thirteen controls at the same places,
// in the same face, showing whatever pictures it is given. The Qt floor and the in-process
// benchmark both use it.

#include "DesignedPlaces.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace RawQt {

// A picture control as raw Qt makes one: a widget that draws its image from its top-left corner.
class Picture : public QWidget {
public:
    Picture(QWidget* window, const QRect& geometry, const QImage& image, bool shown = true)
        : QWidget(window), image_(image) {
        setGeometry(geometry);
        setVisible(shown);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

struct Controls {
    Picture* vacuum;
    Picture* leftRubbish;
    Picture* rightRubbish;
    QPushButton* clean;
    QLineEdit* log;
};

template <class Control>
Control* Place(QWidget* window, const QRect& geometry, const QString& caption) {
    auto* control = new Control(caption, window);
    control->setGeometry(geometry);
    return control;
}

inline Controls PlaceControls(QWidget& window, const QImage& room, const QImage& vacuum,
                              const QImage& rubbish) {
    window.setWindowTitle(QStringLiteral("sweeplet"));
    // The program's face is MS Sans Serif at 11 pixels, or the system's sans-serif in its place:
    // a face the system must find and load before the first frame, as the program's must be.
    QFont face(QStringLiteral("MS Sans Serif"));
    face.setStyleHint(QFont::SansSerif);
    face.setPixelSize(11);
    QApplication::setFont(face);
    window.setGeometry(DesignedPlace::Form1);
    Controls controls{};
    new Picture(&window, DesignedPlace::Image3, room);
    new Picture(&window, DesignedPlace::Image1, room);
    // The vacuum stands in the right room, at 300, where the program puts it when it starts.
    controls.vacuum = new Picture(
        &window, DesignedPlace::Image2.translated(300 - DesignedPlace::Image2.left(), 0), vacuum);
    controls.leftRubbish = new Picture(&window, DesignedPlace::Image4, rubbish, false);
    controls.rightRubbish = new Picture(&window, DesignedPlace::Image5, rubbish, false);
    controls.clean = Place<QPushButton>(&window, DesignedPlace::Button1, QStringLiteral("clean"));
    Place<QRadioButton>(&window, DesignedPlace::RadioButton1, QStringLiteral("Leftroom"));
    Place<QRadioButton>(&window, DesignedPlace::RadioButton2, QStringLiteral("Rightroom"));
    Place<QCheckBox>(&window, DesignedPlace::CheckBox1, QStringLiteral("LAshghal"));
    Place<QCheckBox>(&window, DesignedPlace::CheckBox2, QStringLiteral("RAshghal"));
    Place<QPushButton>(&window, DesignedPlace::Button3, QStringLiteral("exit"));
    controls.log = new QLineEdit(&window);
    controls.log->setGeometry(DesignedPlace::Edit1);
    Place<QPushButton>(&window, DesignedPlace::Button2, QStringLiteral("start"));
    return controls;
}

} // namespace RawQt
