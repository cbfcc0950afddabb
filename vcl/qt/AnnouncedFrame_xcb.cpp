// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The frame an X11 window manager announces in the window's _NET_FRAME_EXTENTS property.
#include "vcl/AnnouncedFrame.h"

#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using XcbReply = std::unique_ptr<Reply, FreeReply>;

// The frame a window manager announces it has put round the window, in the screen's pixels; none
// without a window manager or before it has framed the window.
std::optional<QMargins> AnnouncedFrameExtents(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.windowHandle())
        return std::nullopt;
    static const char name[] = "_NET_FRAME_EXTENTS";
    const XcbReply<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, true, sizeof name - 1, name), nullptr));
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const XcbReply<xcb_get_property_reply_t> extents(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, window.winId(), atom->atom, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    if (!extents || extents->format != 32 || xcb_get_property_value_length(extents.get()) != 16)
        return std::nullopt;
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(extents.get()));
    // The property lists left, right, top and bottom.
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

// The largest client, in the window's pixels, whose frame of these extents, in the screen's
// pixels, lies within outer.
QRect ClientWithin(const QRect& outer, const QMargins& extents, qreal ratio) {
    const QRectF client =
        QRectF(outer.x() * ratio, outer.y() * ratio, outer.width() * ratio, outer.height() * ratio)
            .marginsRemoved(QMarginsF(extents));
    const auto inward = [ratio](qreal device) { return int(std::ceil(device / ratio - 1e-6)); };
    const auto outward = [ratio](qreal device) { return int(std::floor(device / ratio + 1e-6)); };
    const QPoint topLeft(inward(client.left()), inward(client.top()));
    return {topLeft,
            QSize(outward(client.right()) - topLeft.x(), outward(client.bottom()) - topLeft.y())};
}
} // namespace

std::optional<QRect> ClientWithinAnnouncedFrame(const QWidget& window, const QRect& outer) {
    const std::optional<QMargins> extents = AnnouncedFrameExtents(window);
    if (!extents)
        return std::nullopt;
    return ClientWithin(outer, *extents, window.devicePixelRatio());
}
