// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The toolkit's floor: a bare Qt Widgets window with the program's thirteen controls at the same
// places and in its face, its pictures plain colours made in memory. It reads no definition and
// decodes nothing.

#include "RawWindow.h"

#include <QApplication>

namespace {
QImage Plain(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    RawQt::PlaceControls(window, Plain(202, 201, Qt::white), Plain(65, 57, Qt::gray),
                         Plain(41, 33, Qt::darkGray));
    window.show();
    return QApplication::exec();
}
