// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Draws the program's pictures and writes them into the folder given on the command line:
// room.jpg, vacuum.bmp, rubbish.bmp, and the icon as icon.bmp for the window's definition, icon.png
// for the page, at each of Windows' sizes in icon.ico for Windows, and at each of the hicolor
// theme's sizes and as SVG in hicolor/ for the Linux desktop and the window there. The output is
// committed; run this again only to change a picture.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSvgGenerator>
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

// A grey round body with a tube that rises to the upper right and bends down to a flat nozzle, in
// a box of 66 x 57.
void DrawVacuum(QPainter& painter) {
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
}

QImage Vacuum() {
    QImage image = WhiteCanvas(66, 57);
    QPainter painter(&image);
    DrawVacuum(painter);
    return image;
}

// The vacuum on a transparent square of a side, as large as fits, centred.
QImage VacuumIcon(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const qreal scale = side / 66.0;
    painter.translate(0, (side - 57 * scale) / 2);
    painter.scale(scale, scale);
    DrawVacuum(painter);
    return image;
}

// The vacuum at every size a Linux desktop looks for in the hicolor theme, named for the desktop
// entry, and drawn as SVG for the sizes between.
bool WriteHicolorIcons(const QString& folder) {
    const QString name = QStringLiteral(APP_ID);
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString apps = QStringLiteral("%1hicolor/%2x%2/apps").arg(folder).arg(side);
        if (!QDir().mkpath(apps) || !VacuumIcon(side).save(apps + '/' + name + ".png", "PNG"))
            return false;
    }
    const QString scalable = folder + "hicolor/scalable/apps";
    if (!QDir().mkpath(scalable))
        return false;
    QSvgGenerator svg;
    svg.setFileName(scalable + '/' + name + ".svg");
    svg.setTitle(QStringLiteral("sweeplet"));
    svg.setDescription(QStringLiteral("A vacuum cleaner"));
    svg.setSize(QSize(66, 66));
    svg.setViewBox(QRect(0, 0, 66, 66));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.translate(0, (66 - 57) / 2.0);
    DrawVacuum(painter);
    return painter.end();
}

void Append32(QByteArray& bytes, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}
void Append16(QByteArray& bytes, quint16 value) {
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

// An icon file of the vacuum at each size Windows asks for, with alpha: a 32-bit bitmap and its
// mask up to 64 pixels, and the 256-pixel one as a PNG, as Windows keeps it. Qt writes an icon file
// of one image only.
bool WriteWindowsIcon(const QString& path) {
    const int sides[] = {16, 20, 24, 32, 40, 48, 64, 256};
    std::vector<QByteArray> images;
    for (const int side : sides) {
        const QImage icon = VacuumIcon(side);
        QByteArray data;
        if (side == 256) {
            QBuffer buffer(&data);
            buffer.open(QIODevice::WriteOnly);
            if (!icon.save(&buffer, "PNG"))
                return false;
        } else {
            const int maskRow = (side + 31) / 32 * 4;
            Append32(data, 40);
            Append32(data, side);
            Append32(data, 2 * side);
            Append16(data, 1);
            Append16(data, 32);
            Append32(data, 0);
            Append32(data, side * side * 4 + maskRow * side);
            for (int field = 0; field < 4; ++field)
                Append32(data, 0);
            for (int y = side - 1; y >= 0; --y)
                for (int x = 0; x < side; ++x)
                    Append32(data, icon.pixel(x, y));
            for (int y = side - 1; y >= 0; --y) {
                QByteArray row(maskRow, 0);
                for (int x = 0; x < side; ++x)
                    if (qAlpha(icon.pixel(x, y)) == 0)
                        row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
                data.append(row);
            }
        }
        images.push_back(data);
    }
    QByteArray file;
    Append16(file, 0);
    Append16(file, 1);
    Append16(file, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t index = 0; index < images.size(); ++index) {
        const int side = sides[index];
        file.append(char(side == 256 ? 0 : side));
        file.append(char(side == 256 ? 0 : side));
        file.append(char(0));
        file.append(char(0));
        Append16(file, 1);
        Append16(file, 32);
        Append32(file, quint32(images[index].size()));
        Append32(file, offset);
        offset += quint32(images[index].size());
    }
    for (const QByteArray& data : images)
        file.append(data);
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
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
                         WriteWindowsIcon(folder + "icon.ico") && WriteHicolorIcons(folder) &&
                         IconOnWhite(Icon()).save(folder + "icon.bmp", "BMP");
    if (!written)
        std::fprintf(stderr, "make_pictures: cannot write into %s\n", argv[1]);
    return written ? 0 : 1;
}
