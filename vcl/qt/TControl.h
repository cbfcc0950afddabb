// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TNotifyEvent.h"

#include <QRect>
#include <QString>

class QAbstractButton;
class QFont;
class QWidget;

// The properties every control has, on top of the Qt widget that shows it. Each setter compares
// and stores; Qt repaints what moved or changed. Left, Top, Width and Height are the designed
// ones, whatever the scale the window lays its controls out at.
class TControl {
public:
    explicit TControl(QWidget& widget);
    virtual ~TControl() = default;

    int Left() const;
    void SetLeft(int left);
    int Top() const;
    void SetTop(int top);
    int Width() const;
    void SetWidth(int width);
    int Height() const;
    void SetHeight(int height);

    // The control's own flag, which holds also while the window is not yet shown.
    bool Visible() const;
    void SetVisible(bool visible);

    // What a screen reader reads as the control's name and, after it, its description.
    QString AccessibleName() const;
    void SetAccessibleName(const QString& name);
    QString AccessibleDescription() const;
    void SetAccessibleDescription(const QString& description);

    // Places the widget again at the window's layout scale, after the scale changed.
    void ApplyScale();

protected:
    QWidget& Widget() const { return widget_; }

private:
    void Place(const QRect& geometry);

    QWidget& widget_;
    QRect designed_;
};

// A control that takes the keyboard focus, in the window's tab order.
class TWinControl : public TControl {
public:
    using TControl::TControl;

    // Tab goes through a window's controls from the lowest TabOrder up, at once whenever one is
    // set; controls of the same number go in the order they were made, and one of -1, as a
    // control starts, keeps the place Qt gave it.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);

private:
    void ArrangeTabOrder() const;

    int tabOrder_ = -1;
};

// A push button, check box or radio button: a caption and an OnClick event.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(QAbstractButton& button);

    QString Caption() const;
    void SetCaption(const QString& caption);
    // Whether the caption, drawn in this font at the window's pixel ratio, lies whole inside the
    // control as it is laid out now.
    bool CaptionFits(const QFont& font) const;
    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(const TNotifyEvent& onClick) { onClick_ = onClick; }

protected:
    void Click();

private:
    QAbstractButton& button_;
    TNotifyEvent onClick_;
};

// Qt's own setters of what these properties hold, which a control class names in its private
// part: they would bypass the layer's rules (Qt's setChecked cannot clear a radio button), so the
// program and its tests change a control through its properties alone. The layer reaches them
// through QWidget.
#define VCL_CONTROL_HIDES_QT_SETTERS                                                               \
    using QWidget::hide;                                                                           \
    using QWidget::move;                                                                           \
    using QWidget::resize;                                                                         \
    using QWidget::setAccessibleDescription;                                                       \
    using QWidget::setAccessibleName;                                                              \
    using QWidget::setGeometry;                                                                    \
    using QWidget::setHidden;                                                                      \
    using QWidget::setVisible;                                                                     \
    using QWidget::show;

#define VCL_BUTTON_CONTROL_HIDES_QT_SETTERS                                                        \
    VCL_CONTROL_HIDES_QT_SETTERS                                                                   \
    using QAbstractButton::setChecked;                                                             \
    using QAbstractButton::setText;                                                                \
    using QAbstractButton::toggle;
