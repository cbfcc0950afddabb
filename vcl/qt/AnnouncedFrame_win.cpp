// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// On Windows the frame is the one the platform puts round the window, in the screen's own pixels.
#include "vcl/AnnouncedFrame.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>

// The client is placed and sized in the screen's own pixels and moved and shrunk onto the screen's
// free area there. On a screen scaled by a fraction, the sizes Qt gives in the window's pixels are
// rounded, as often up as down: a window that fits them may reach a pixel past the screen's edge.
std::optional<QRect> ClientWithinAnnouncedFrame(const QWidget& window, const QRect& outer) {
    const QWindow* handle = window.windowHandle();
    const QScreen* screen = window.screen();
    if (!handle || !handle->handle() || !screen || !screen->handle())
        return std::nullopt;
    const qreal ratio = handle->devicePixelRatio();
    const QPoint origin = screen->geometry().topLeft();
    const QPoint nativeOrigin = screen->handle()->geometry().topLeft();
    const auto toNative = [&](const QPoint& point) {
        return (QPointF(point - origin) * ratio).toPoint() + nativeOrigin;
    };
    const QRect free = screen->handle()->availableGeometry();
    QRect frame(toNative(outer.topLeft()), (QSizeF(outer.size()) * ratio).toSize());
    frame.setSize(frame.size().boundedTo(free.size()));
    frame.moveLeft(std::clamp(frame.left(), free.left(), free.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), free.top(), free.bottom() - frame.height() + 1));
    const QRect client = frame.marginsRemoved(handle->handle()->frameMargins());
    const auto inward = [ratio](int native, int nativeStart, int start) {
        return int(std::ceil((native - nativeStart) / ratio - 1e-6)) + start;
    };
    const QPoint topLeft(inward(client.left(), nativeOrigin.x(), origin.x()),
                         inward(client.top(), nativeOrigin.y(), origin.y()));
    const QPoint nativeTopLeft = toNative(topLeft);
    const auto outward = [ratio](int native) { return int(std::floor(native / ratio + 1e-6)); };
    return QRect(topLeft, QSize(outward(client.right() + 1 - nativeTopLeft.x()),
                                outward(client.bottom() + 1 - nativeTopLeft.y())));
}
