// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Draws the program's pictures and writes them into the folder given on the command line:
// room.jpg, vacuum.bmp, rubbish.bmp, and the icon as icon.bmp for the window, icon.png for the
// Linux desktop and icon.ico for the Windows one. The output is committed; run this again only to
// change a picture.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

const QColor bodyGrey(128, 128, 128);
const QColor darkGrey(64, 64, 64);

QImage WhiteCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    return image;
}

// A baseline JFIF 1.01 JPEG at 96 dots per inch.
bool WriteJpeg(const QImage& image, const QString& path) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = rgb.width();
    info.image_height = rgb.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1;
    info.X_density = 96;
    info.Y_density = 96;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(info.next_scanline));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(reinterpret_cast<const char*>(buffer), qint64(size)) == qint64(size);
    free(buffer);
    return written;
}

// A grey round body with a tube that rises to the upper right and bends down to a flat nozzle.
QImage Vacuum() {
    QImage image = WhiteCanvas(66, 57);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tube;
    tube.moveTo(30, 26);
    tube.cubicTo(36, 6, 52, 2, 56, 16);
    tube.lineTo(56, 44);
    painter.setPen(QPen(darkGrey, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(tube);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bodyGrey);
    painter.drawRect(46, 44, 19, 5);
    painter.setPen(QPen(darkGrey, 2));
    painter.drawEllipse(QPointF(22, 38), 17, 17);
    painter.setBrush(darkGrey);
    painter.drawEllipse(QPointF(22, 38), 4, 4);
    return image;
}

// A roughly round cluster of black specks, black and white only.
QImage Rubbish() {
    QImage image = WhiteCanvas(44, 38);
    QRandomGenerator random(7);
    const QPointF centre(20, 16);
    for (int speck = 0; speck < 90; ++speck) {
        const double radius = 14 * std::sqrt(random.generateDouble());
        const double angle = 2 * M_PI * random.generateDouble();
        const int x = int(centre.x() + radius * std::cos(angle));
        const int y = int(centre.y() + radius * std::sin(angle));
        const int size = 1 + random.bounded(2);
        for (int dy = 0; dy < size; ++dy)
            for (int dx = 0; dx < size; ++dx)
                image.setPixelColor(x + dx, y + dy, Qt::black);
    }
    return image;
}

// The icon on white, in a 24-bit bitmap that still holds only its sixteen colours.
QImage IconOnWhite(const QImage& icon) {
    QImage image = WhiteCanvas(icon.width(), icon.height());
    QPainter(&image).drawImage(0, 0, icon);
    return image;
}

// The vacuum, small, in sixteen colours.
QImage Icon() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(QRect(0, 2, 32, 28), Vacuum());
    painter.end();
    return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
        .convertToFormat(QImage::Format_Indexed8, [] {
            QList<QRgb> table;
            for (int level = 0; level < 15; ++level)
                table << qRgb(255 - level * 17, 255 - level * 17, 255 - level * 17);
            table << qRgba(0, 0, 0, 0);
            return table;
        }());
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
    const bool written = WriteJpeg(WhiteCanvas(235, 215), folder + "room.jpg") &&
                         Vacuum().save(folder + "vacuum.bmp", "BMP") &&
                         Rubbish().save(folder + "rubbish.bmp", "BMP") &&
                         Icon().save(folder + "icon.png", "PNG") &&
                         Icon().save(folder + "icon.ico", "ICO") &&
                         IconOnWhite(Icon()).save(folder + "icon.bmp", "BMP");
    if (!written)
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
