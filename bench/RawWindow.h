// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's window made by hand with raw Qt: the same thirteen controls at the same places,
// in the same face, showing whatever pictures it is given. The Qt floor and the in-process
// benchmark both use it.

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
    window.setGeometry(221, 154, 475, 480);
    Controls controls{};
    new Picture(&window, {31, 72, 202, 201}, room);
    new Picture(&window, {247, 72, 202, 201}, room);
    controls.vacuum = new Picture(&window, {300, 88, 65, 57}, vacuum);
    controls.leftRubbish = new Picture(&window, {160, 208, 41, 33}, rubbish, false);
    controls.rightRubbish = new Picture(&window, {296, 208, 41, 33}, rubbish, false);
    controls.clean = Place<QPushButton>(&window, {167, 400, 81, 33}, QStringLiteral("clean"));
    Place<QRadioButton>(&window, {40, 288, 105, 33}, QStringLiteral("Leftroom"));
    Place<QRadioButton>(&window, {288, 288, 113, 25}, QStringLiteral("Rightroom"));
    Place<QCheckBox>(&window, {40, 344, 105, 33}, QStringLiteral("LAshghal"));
    Place<QCheckBox>(&window, {288, 328, 97, 33}, QStringLiteral("RAshghal"));
    Place<QPushButton>(&window, {48, 400, 75, 33}, QStringLiteral("exit"));
    controls.log = new QLineEdit(&window);
    controls.log->setGeometry(40, 32, 121, 21);
    Place<QPushButton>(&window, {288, 400, 75, 25}, QStringLiteral("start"));
    return controls;
}

} // namespace RawQt
