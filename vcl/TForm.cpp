// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TForm.h"

#include "vcl/Accessibility.h"
#include "vcl/FormReader.h"
#include "vcl/TControl.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <qpa/qplatformscreen.h>
#include <qpa/qplatformwindow.h>
#endif

#ifdef SWEEPLET_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

QColor ToQColor(Vcl::TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
    case Vcl::clBtnFace:
        return palette.color(QPalette::Button);
    case Vcl::clWindow:
        return palette.color(QPalette::Base);
    case Vcl::clWindowText:
        return palette.color(QPalette::WindowText);
    }
    return {};
}

namespace {
#ifdef SWEEPLET_XCB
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
// pixels, lies within outer: on a scaled screen a frame may be an odd number of pixels wide.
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
#endif

#ifdef _WIN32
// The largest client, in the window's pixels, whose frame lies within outer, placed and sized in
// the screen's own pixels and moved and shrunk onto the screen's free area there. On a screen
// scaled by a fraction, the sizes Qt gives in the window's pixels are rounded, as often up as
// down: a window that fits them may reach a pixel past the screen's edge.
std::optional<QRect> NativeClientWithin(const QWidget& window, const QRect& outer) {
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
#endif

} // namespace

TFont::TFont(QObject* owner) : QObject(owner) {}

void TFont::SetName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    emit Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    emit Changed();
}

void TFont::SetColor(Vcl::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    emit Changed();
}

QFont TFont::ToQFont(qreal scale) const {
    QFont font;
    if (!name_.isEmpty())
        font.setFamilies({name_});
    font.setStyleHint(QFont::SansSerif);
    if (height_ < 0)
        font.setPixelSize(std::max(1, qRound(-height_ * scale)));
    else if (height_ > 0)
        font.setPointSizeF(height_ * scale);
    return font;
}

TForm::TForm() : font_(new TFont(this)), icon_(new TPicture(this)) {
    InstallLayerAccessibility();
    connect(icon_, &TPicture::Changed, this,
            [this] { setWindowIcon(QIcon(QPixmap::fromImage(icon_->Data()))); });
    connect(font_, &TFont::Changed, this, &TForm::ApplyFont);
    ApplyColor();
}

// The window's font is also the application's, so that Qt has one font to load at start-up rather
// than its default and this one.
void TForm::ApplyFont() {
    setFont(FittingFont());
    QApplication::setFont(font());
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font_->Color()));
    setPalette(palette);
}

// The designed font at the layout scale; smaller, where a caption drawn in it would not lie whole
// inside its control: text is not drawn in proportion to its size, and least so on a screen
// scaled by a fraction or for a window shrunk to fit. A family that comes in a few sizes only,
// as bitmap fonts do, gives way to the system's sans-serif face, which comes in any.
QFont TForm::FittingFont() const {
    const QFont designed = font_->ToQFont(layoutScale_);
    std::vector<const TButtonControl*> controls;
    for (const QObject* child : children())
        if (const auto* control = dynamic_cast<const TButtonControl*>(child))
            controls.push_back(control);
    const auto fits = [&controls](const QFont& candidate) {
        return std::all_of(controls.begin(), controls.end(), [&candidate](const auto* control) {
            return control->CaptionFits(candidate);
        });
    };
    if (fits(designed))
        return designed;
    // The largest size that fits, from the designed one down to half of it; in the sans-serif face
    // from as tall as the designed font is drawn.
    const bool pixels = designed.pixelSize() > 0;
    const qreal size = pixels ? designed.pixelSize() : designed.pointSizeF();
    const qreal step = pixels ? 1 : 0.5;
    const auto sized = [pixels](QFont font, qreal size) {
        if (pixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
        return font;
    };
    for (qreal smaller = size - step; smaller >= std::max(1.0, size / 2); smaller -= step)
        if (fits(sized(designed, smaller)))
            return sized(designed, smaller);
    QFont sansSerif = designed;
    sansSerif.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    const int height = QFontMetrics(designed).height();
    for (qreal smaller = 2 * size; smaller >= std::max(1.0, size / 2); smaller -= step) {
        const QFont font = sized(sansSerif, smaller);
        if (QFontMetrics(font).height() <= height && fits(font))
            return font;
    }
    return designed;
}

void TForm::SetLeft(int left) {
    place_ = QPoint(left, Top());
    move(*place_);
}

void TForm::SetTop(int top) {
    place_ = QPoint(Left(), top);
    move(*place_);
}

void TForm::SetWidth(int width) {
    outerSize_.setWidth(width);
    ApplyOuterSize();
}

void TForm::SetHeight(int height) {
    outerSize_.setHeight(height);
    ApplyOuterSize();
}

void TForm::SetColor(Vcl::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    ApplyColor();
}

void TForm::ApplyColor() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    setPalette(palette);
}

void TForm::CreateFromDefinition(QByteArrayView definition) {
    ReadForm(*this, ParseFormDefinition(definition));
    if (onCreate_)
        onCreate_(this);
}

void TForm::CreateFromResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || !resource.data())
        throw DefinitionError(QStringLiteral("no resource %1").arg(path).toStdString());
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        throw DefinitionError(
            QStringLiteral("the resource %1 is compressed; a window definition is stored "
                           "uncompressed")
                .arg(path)
                .toStdString());
    CreateFromDefinition(
        QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

// While the window manager takes the window into its frame, the margins Qt reports for a moment
// can be nonsense (negative); they count as not known yet.
QMargins TForm::FrameMargins() const {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
        return {};
    return frame;
}

void TForm::ApplyOuterSize() {
    const QMargins frame = FrameMargins();
    resize(outerSize_.expandedTo({1, 1}) -
           QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
}

void TForm::ApplyLayoutScale() {
    qreal scale = 1;
    if (const QScreen* screen = this->screen(); screen && !outerSize_.isEmpty()) {
        const QRect free = screen->availableGeometry();
        scale = std::min({1.0, qreal(free.width()) / outerSize_.width(),
                          qreal(free.height()) / outerSize_.height()});
    }
    if (scale != layoutScale_) {
        layoutScale_ = scale;
        for (QObject* child : children())
            if (auto* control = dynamic_cast<TControl*>(child))
                control->ApplyScale();
    }
    // Now that the window knows its screen and its controls their scaled places.
    ApplyFont();
}

// The frame at the designed place and outer size, at the layout scale. A window larger than the
// screen's free area (by less than a pixel, once scaled) is made as large as that area; then it is
// moved the least distance that puts all of it on the screen.
QRect TForm::DesignedFrame() const {
    QRect outer(place_.value_or(frameGeometry().topLeft()), frameGeometry().size());
    if (outerSize_.width() > 0)
        outer.setWidth(qRound(outerSize_.width() * layoutScale_));
    if (outerSize_.height() > 0)
        outer.setHeight(qRound(outerSize_.height() * layoutScale_));
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        outer.setSize(outer.size().boundedTo(free.size()));
        outer.moveLeft(std::clamp(outer.left(), free.left(), free.right() - outer.width() + 1));
        outer.moveTop(std::clamp(outer.top(), free.top(), free.bottom() - outer.height() + 1));
    }
    return outer;
}

void TForm::ApplyDesignedGeometry() {
    const QRect outer = DesignedFrame();
    QRect client = outer.marginsRemoved(FrameMargins());
#ifdef _WIN32
    if (const std::optional<QRect> native = NativeClientWithin(*this, outer))
        client = *native;
#endif
#ifdef SWEEPLET_XCB
    if (const std::optional<QMargins> extents = AnnouncedFrameExtents(*this))
        client = ClientWithin(outer, *extents, devicePixelRatio());
#endif
    setGeometry(client);
}

bool TForm::event(QEvent* event) {
    // The designed geometry is asked for when the window is first shown, before a window manager
    // frames it, and once more when it is first painted: a window manager maps a window only once
    // it has framed it and announced the frame. What happens in between, in whatever order, does
    // not matter.
    if (!placed_ && event->type() == QEvent::Show) {
        ApplyLayoutScale();
        ApplyDesignedGeometry();
    } else if (!placed_ && event->type() == QEvent::Paint) {
        placed_ = true;
        ApplyDesignedGeometry();
    }
    return QWidget::event(event);
}

qreal LayoutScale(const QWidget& control) {
    const auto* form = qobject_cast<const TForm*>(control.window());
    return form ? form->LayoutScale() : 1;
}

void TForm::Announce(const QString& message) {
    ::Announce(*this, message);
}
