// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DesktopIcon.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

namespace {

// The desktop's icon at each size the resources hold, each read only when it is asked for; a
// null icon where they hold none.
QIcon DesktopIcon() {
    QIcon icon;
    const QString name = QGuiApplication::desktopFileName();
    if (name.isEmpty())
        return icon;
    const QDir theme(QStringLiteral(":/icons/hicolor"));
    static const QRegularExpression square(QStringLiteral("^([1-9][0-9]*)x\\1$"));
    for (const QString& folder : theme.entryList(QDir::Dirs)) {
        const QRegularExpressionMatch side = square.match(folder);
        const QString file = theme.filePath(folder + "/apps/" + name + ".png");
        if (side.hasMatch() && QFileInfo::exists(file))
            icon.addFile(file, QSize(side.captured(1).toInt(), side.captured(1).toInt()));
    }
    return icon;
}

// Watches the window for its first paint, and gives it the icon in the turn of the event loop
// after that paint, once the frame is on the screen.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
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
