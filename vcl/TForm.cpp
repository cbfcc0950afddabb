// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TForm.h"

#include "vcl/FormReader.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QWindow>
#include <algorithm>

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
// A screen reader meets a form as a window of its own, not as a pane inside one.
QAccessibleInterface* AccessibleWindow(const QString& className, QObject* object) {
    if (className == QLatin1StringView(TForm::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}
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

QFont TFont::ToQFont() const {
    QFont font;
    if (!name_.isEmpty())
        font.setFamilies({name_});
    font.setStyleHint(QFont::SansSerif);
    if (height_ < 0)
        font.setPixelSize(-height_);
    else if (height_ > 0)
        font.setPointSize(height_);
    return font;
}

TForm::TForm() : font_(new TFont(this)), icon_(new TPicture(this)) {
    static const bool accessible = (QAccessible::installFactory(AccessibleWindow), true);
    Q_UNUSED(accessible);
    connect(icon_, &TPicture::Changed, this,
            [this] { setWindowIcon(QIcon(QPixmap::fromImage(icon_->Data()))); });
    // The window's font is also the application's, so that Qt has one font to load at start-up
    // rather than its default and this one.
    connect(font_, &TFont::Changed, this, [this] {
        setFont(font_->ToQFont());
        QApplication::setFont(font());
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ToQColor(font_->Color()));
        setPalette(palette);
    });
    ApplyColor();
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

QSize TForm::FrameSize() const {
    const QMargins frame = FrameMargins();
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

void TForm::ApplyOuterSize() {
    resize(outerSize_.expandedTo({1, 1}) - FrameSize());
}

// A window larger than the screen's free area is made as large as that area; then it is moved
// the least distance that puts all of it on the screen.
void TForm::ApplyDesignedGeometry() {
    QRect outer(place_.value_or(frameGeometry().topLeft()), size() + FrameSize());
    if (outerSize_.width() > 0)
        outer.setWidth(outerSize_.width());
    if (outerSize_.height() > 0)
        outer.setHeight(outerSize_.height());
    if (const QScreen* screen = this->screen()) {
        const QRect free = screen->availableGeometry();
        outer.setSize(outer.size().boundedTo(free.size()));
        outer.moveLeft(std::clamp(outer.left(), free.left(), free.right() - outer.width() + 1));
        outer.moveTop(std::clamp(outer.top(), free.top(), free.bottom() - outer.height() + 1));
    }
    // The client's place comes from the frame Qt reports now; move() would take it from the frame
    // Qt saw at the last move, which may be from before the window was framed.
    appliedFrame_ = FrameMargins();
    setGeometry(outer.marginsRemoved(appliedFrame_));
}

bool TForm::event(QEvent* event) {
    // The window manager frames the window some time after it is first shown, and the frame Qt
    // reports may change while it does, before or after the first paint. The designed geometry is
    // applied on the first show and again on each change of the frame until the window has been
    // painted in a known frame, never after; with no window manager the frame never changes.
    const QEvent::Type type = event->type();
    if (!placed_ && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
                     type == QEvent::Paint)) {
        if (type == QEvent::Show || (isVisible() && FrameMargins() != appliedFrame_))
            ApplyDesignedGeometry();
        placed_ = type == QEvent::Paint && !appliedFrame_.isNull();
    }
    return QWidget::event(event);
}
