// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TForm.h"

#include "vcl/Accessibility.h"
#include "vcl/AnnouncedFrame.h"
#include "vcl/DesktopIcon.h"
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
#include <vector>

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
    ShowDesktopIconAfterFirstFrame(this);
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
        std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size()));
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
    // Qt may ask the X server for the frame's geometry: only for what the design leaves open.
    const bool designed = place_ && outerSize_.width() > 0 && outerSize_.height() > 0;
    QRect outer = designed ? QRect(*place_, outerSize_) : frameGeometry();
    if (place_)
        outer.moveTopLeft(*place_);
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
    // Qt's frame margins are asked for only when the frame is not known, as they may wait for the
    // X server.
    if (const std::optional<QRect> client = ClientWithinAnnouncedFrame(*this, outer))
        setGeometry(*client);
    else
        setGeometry(outer.marginsRemoved(FrameMargins()));
}

bool TForm::event(QEvent* event) {
    // The designed geometry is asked for when the window is first shown, before a window manager
    // frames it, and once more when it is first painted: a window manager maps a window only once
    // it has framed it and announced the frame. What happens in between, in whatever order, does
    // not matter.
    if (event->type() == QEvent::Show && !placed_) {
        ApplyLayoutScale();
        ApplyDesignedGeometry();
    } else if (event->type() == QEvent::Paint && !placed_) {
        placed_ = true;
        ApplyDesignedGeometry();
    }
    return QWidget::event(event);
}

void TForm::Announce(const QString& message) {
    ::Announce(*this, message);
}
