// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The frame an X11 window manager announces in the window's _NET_FRAME_EXTENTS property, read as
// the window manager sets it: asking the X server for it when the window is placed would keep the
// first frame waiting for its answers.
#include "vcl/AnnouncedFrame.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <xcb/xcb.h>

namespace {
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using XcbReply = std::unique_ptr<Reply, FreeReply>;

// What the window manager has done with one of the program's windows.
struct WindowFrame {
    // Whether it has put the window into a frame of its own.
    bool reparented = false;
    // The extents it last announced, read once the server answers the request sent when it did.
    std::optional<QMargins> extents;
    std::optional<xcb_get_property_cookie_t> pending;
};

// Watches the events of every window of the program for the window manager's frame. It is
// installed when the first window is first placed, as it is shown and before it is mapped, and so
// before a window manager can have framed it.
class FrameWatch : public QAbstractNativeEventFilter {
public:
    explicit FrameWatch(xcb_connection_t* connection)
        : connection_(connection),
          atomCookie_(xcb_intern_atom(connection, false, sizeof name - 1, name)) {
        xcb_flush(connection);
    }

    // The watch of the program's connection to the X server, none on another platform. A watch
    // goes when another application asks or the program ends, when its connection may be closed
    // already: the answers it has not read go with the connection.
    static FrameWatch* Of(QGuiApplication& application) {
        static std::unique_ptr<FrameWatch> watch;
        static QPointer<QCoreApplication> watched;
        if (watched != &application) {
            const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
            watch = x11 && x11->connection() ? std::make_unique<FrameWatch>(x11->connection())
                                             : nullptr;
            if (watch)
                application.installNativeEventFilter(watch.get());
            watched = &application;
        }
        return watch.get();
    }

    // The frame round the window: none before the window manager has framed it, the extents it
    // announced once it has, and unknown (nullopt) when it has framed it without announcing any.
    std::optional<QMargins> Extents(xcb_window_t window) {
        WindowFrame& frame = frames_[window];
        if (frame.pending) {
            const XcbReply<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(connection_, *frame.pending, nullptr));
            frame.pending.reset();
            frame.extents = ExtentsIn(reply.get());
        }
        if (frame.extents || !frame.reparented)
            return frame.extents.value_or(QMargins());
        return std::nullopt;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->atom == Atom())
                Announced(frames_[change->window], change->window,
                          change->state == XCB_PROPERTY_NEW_VALUE);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
            if (reparent->window == reparent->event)
                frames_[reparent->window].reparented = !IsRoot(reparent->parent);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    static constexpr char name[] = "_NET_FRAME_EXTENTS";

    // The new extents are asked for at once and read when they are needed, by when the server's
    // answer has long arrived.
    void Announced(WindowFrame& frame, xcb_window_t window, bool set) {
        Discard(frame);
        frame.extents.reset();
        if (!set)
            return;
        frame.pending =
            xcb_get_property(connection_, false, window, Atom(), XCB_ATOM_CARDINAL, 0, 4);
        xcb_flush(connection_);
    }

    void Discard(WindowFrame& frame) {
        if (frame.pending)
            xcb_discard_reply(connection_, frame.pending->sequence);
        frame.pending.reset();
    }

    static std::optional<QMargins> ExtentsIn(xcb_get_property_reply_t* reply) {
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply) != 16)
            return std::nullopt;
        const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The property lists left, right, top and bottom.
        return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
    }

    xcb_atom_t Atom() {
        if (atomCookie_) {
            const XcbReply<xcb_intern_atom_reply_t> reply(
                xcb_intern_atom_reply(connection_, *atomCookie_, nullptr));
            atomCookie_.reset();
            atom_ = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
        return atom_;
    }

    bool IsRoot(xcb_window_t window) const {
        for (auto screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)); screen.rem;
             xcb_screen_next(&screen))
            if (screen.data->root == window)
                return true;
        return false;
    }

    xcb_connection_t* connection_;
    std::optional<xcb_intern_atom_cookie_t> atomCookie_;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
    std::map<xcb_window_t, WindowFrame> frames_;
};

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
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    FrameWatch* watch = application ? FrameWatch::Of(*application) : nullptr;
    if (!watch || !window.windowHandle())
        return std::nullopt;
    const std::optional<QMargins> extents = watch->Extents(window.winId());
    if (!extents)
        return std::nullopt;
    return ClientWithin(outer, *extents, window.devicePixelRatio());
}
