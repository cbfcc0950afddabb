// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DesktopIcon.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace {

// The desktop's icon, one file a size, each read when its size is asked for and kept no longer:
// a window manager takes every size once, into a property of the window that it keeps itself.
class DesktopIconEngine : public QIconEngine {
public:
    explicit DesktopIconEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : files_.keys())
            sizes << QSize(side, side);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // The size asked for, read from the file of that size or scaled from the next larger one.
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (files_.isEmpty())
            return {};
        const auto larger = files_.lowerBound(std::max(size.width(), size.height()));
        // Read as an image, since a pixmap read from a file stays in Qt's pixmap cache.
        const QImage read(larger == files_.cend() ? files_.last() : *larger);
        return QPixmap::fromImage(
            read.size() == size ? read
                                : read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QIconEngine* clone() const override { return new DesktopIconEngine(files_); }
    bool isNull() override { return files_.isEmpty(); }

private:
    QMap<int, QString> files_;
};

// The desktop's icon at each size the resources hold; a null icon where they hold none.
QIcon DesktopIcon() {
    const QString name = QGuiApplication::desktopFileName();
    QMap<int, QString> files;
    const QDir theme(QStringLiteral(":/icons/hicolor"));
    static const QRegularExpression square(QStringLiteral("^([1-9][0-9]*)x\\1$"));
    for (const QString& folder : theme.entryList(QDir::Dirs)) {
        const QRegularExpressionMatch side = square.match(folder);
        const QString file = theme.filePath(folder + "/apps/" + name + ".png");
        if (!name.isEmpty() && side.hasMatch() && QFileInfo::exists(file))
            files.insert(side.captured(1).toInt(), file);
    }
    return files.isEmpty() ? QIcon() : QIcon(new DesktopIconEngine(files));
}

constexpr std::chrono::milliseconds firstFrameMoment(200);

// Watches the window for its first paint, and gives it the icon a moment after: on the frame's
// heels, reading the sizes and sending them to the X server, a property of 1.4 MB, still overlapped
// the first frame's report to others, as the benchmark's peak memory showed.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(firstFrameMoment, this, [this] {
                if (const QIcon icon = DesktopIcon(); !icon.isNull())
                    window_->setWindowIcon(icon);
                deleteLater();
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

} // namespace

void ShowDesktopIconAfterFirstFrame(QWidget* window) {
    new FirstFrameWatch(window);
}
