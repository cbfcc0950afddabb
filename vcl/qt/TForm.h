// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Published.h"
#include "vcl/TColor.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/TPicture.h"
#include "vcl/TScaledWindow.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <optional>
#include <string_view>

// A window's font. A height below zero is in pixels, above zero in points.
class TFont : public QObject {
    Q_OBJECT

public:
    explicit TFont(QObject* owner);

    QString Name() const { return name_; }
    void SetName(const QString& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    Vcl::TColor Color() const { return color_; }
    void SetColor(Vcl::TColor color);
    // Read from a definition, as the designer writes it, and used by nothing: Qt's text is
    // Unicode, whatever the character set.
    Vcl::TFontCharset Charset() const { return charset_; }
    void SetCharset(Vcl::TFontCharset charset) { charset_ = charset; }

    // The font as Qt draws it at a layout scale; a family this system lacks falls back to its
    // sans-serif.
    QFont ToQFont(qreal scale = 1) const;

signals:
    void Changed();

private:
    QString name_;
    int height_ = -11;
    Vcl::TColor color_ = Vcl::clWindowText;
    Vcl::TFontCharset charset_ = Vcl::DEFAULT_CHARSET;
};

// A top-level window. Left and Top place its frame on the screen; Width and Height are its
// outer size, frame included. The designed place and size hold when the window is first shown,
// moved onto the screen where they do not fit it; from then on the window manager's and the
// user's geometry stand. A window too large for the screen's free area is laid out at the largest
// scale that fits it: its controls, their pictures and its font in proportion.
class TForm : public QWidget, public TScaledWindow {
    Q_OBJECT

public:
    TForm();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    int Left() const { return frameGeometry().x(); }
    void SetLeft(int left);
    int Top() const { return frameGeometry().y(); }
    void SetTop(int top);
    int Width() const { return frameGeometry().width(); }
    void SetWidth(int width);
    int Height() const { return frameGeometry().height(); }
    void SetHeight(int height);
    Vcl::TColor Color() const { return color_; }
    void SetColor(Vcl::TColor color);
    TFont* Font() const { return font_; }
    // The picture the platform shows for the window.
    TPicture* Icon() const { return icon_; }
    // Read from a definition, as the designer writes it, and used by nothing: the places and
    // sizes are in the screen's pixels at 96 per inch, and the layout scale follows the screen.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    TNotifyEvent OnCreate() const { return onCreate_; }
    void SetOnCreate(const TNotifyEvent& onCreate) { onCreate_ = onCreate; }

    // What the class publishes to its definition; a class with a VCL_PUBLISHED section
    // publishes its own.
    virtual const PublishedClass& Published() const;

    void Close() { close(); }
    // Tells a screen reader's user the message at once, wherever the focus is; shows nothing.
    void Announce(const QString& message);

    qreal LayoutScale() const override { return layoutScale_; }

protected:
    // Builds the controls from the window definition's text, then fires OnCreate. Throws a
    // DefinitionError that names what the definition got wrong.
    void CreateFromDefinition(std::string_view definition);
    // The same from the definition embedded as the Qt resource of that path, which must be
    // stored uncompressed: it is read where it lies.
    void CreateFromResource(const QString& path);

    bool event(QEvent* event) override;

private:
    // The window is placed through its properties alone; the window manager moves and resizes
    // it as Qt's own window.
    using QWidget::move;
    using QWidget::resize;
    using QWidget::setGeometry;

    void ApplyColor();
    void ApplyFont();
    QFont FittingFont() const;
    QMargins FrameMargins() const;
    void ApplyOuterSize();
    void ApplyLayoutScale();
    QRect DesignedFrame() const;
    void ApplyDesignedGeometry();

    qreal layoutScale_ = 1;
    TFont* font_;
    TPicture* icon_;
    Vcl::TColor color_ = Vcl::clBtnFace;
    int pixelsPerInch_ = 96;
    std::optional<QPoint> place_;
    QSize outerSize_;
    bool placed_ = false;
    TNotifyEvent onCreate_;
};

// The colour the platform's theme gives a VCL system colour.
QColor ToQColor(Vcl::TColor color);
