// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TControl.h"

#include "vcl/Accessibility.h"
#include "vcl/TScaledWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

TControl::TControl(QWidget& widget) : widget_(widget), designed_(widget.geometry()) {
    InstallLayerAccessibility();
}

int TControl::Left() const {
    return designed_.x();
}

void TControl::SetLeft(int left) {
    Place({left, Top(), Width(), Height()});
}

int TControl::Top() const {
    return designed_.y();
}

void TControl::SetTop(int top) {
    Place({Left(), top, Width(), Height()});
}

int TControl::Width() const {
    return designed_.width();
}

void TControl::SetWidth(int width) {
    Place({Left(), Top(), width, Height()});
}

int TControl::Height() const {
    return designed_.height();
}

void TControl::SetHeight(int height) {
    Place({Left(), Top(), Width(), height});
}

void TControl::Place(const QRect& geometry) {
    designed_ = geometry;
    ApplyScale();
}

// Edges are scaled rather than sizes, so that controls that meet in the design meet at any scale.
void TControl::ApplyScale() {
    const qreal scale = WindowScale(widget_);
    const auto scaled = [scale](int designed) { return qRound(designed * scale); };
    const QRect geometry(QPoint(scaled(designed_.left()), scaled(designed_.top())),
                         QPoint(scaled(designed_.left() + designed_.width()) - 1,
                                scaled(designed_.top() + designed_.height()) - 1));
    if (geometry != widget_.geometry())
        widget_.setGeometry(geometry);
}

bool TControl::Visible() const {
    return !widget_.isHidden();
}

void TControl::SetVisible(bool visible) {
    if (visible != Visible())
        widget_.setVisible(visible);
}

QString TControl::AccessibleName() const {
    return widget_.accessibleName();
}

void TControl::SetAccessibleName(const QString& name) {
    widget_.setAccessibleName(name);
}

QString TControl::AccessibleDescription() const {
    return widget_.accessibleDescription();
}

void TControl::SetAccessibleDescription(const QString& description) {
    widget_.setAccessibleDescription(description);
}

void TWinControl::SetTabOrder(int tabOrder) {
    if (tabOrder == tabOrder_)
        return;
    tabOrder_ = tabOrder;
    ArrangeTabOrder();
}

void TWinControl::ArrangeTabOrder() const {
    QWidget* window = Widget().parentWidget();
    if (!window)
        return;
    std::vector<std::pair<int, QWidget*>> order;
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* winControl = dynamic_cast<const TWinControl*>(control);
        if (winControl && winControl->tabOrder_ >= 0)
            order.emplace_back(winControl->tabOrder_, control);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t next = 1; next < order.size(); ++next)
        QWidget::setTabOrder(order[next - 1].second, order[next].second);
}

TButtonControl::TButtonControl(QAbstractButton& button) : TWinControl(button), button_(button) {}

QString TButtonControl::Caption() const {
    return button_.text();
}

void TButtonControl::SetCaption(const QString& caption) {
    button_.setText(caption);
}

namespace {
// How many pixels clear of its room's end the metrics must put a caption's ink for it to fit
// undrawn: drawing may place a glyph a fraction of a pixel further and smooth its edge by one.
constexpr int clearance = 2;
} // namespace

// Text is measured as it is drawn, not by the font's metrics: a font at a small size on a scaled
// screen may be drawn wider than its metrics at the unscaled size say. Where the window's pixels
// are the screen's, the metrics are the drawing's to a pixel, and a caption they put clear of its
// room's end fits without being drawn.
bool TButtonControl::CaptionFits(const QFont& font) const {
    const QString caption = Caption();
    if (caption.isEmpty())
        return true;
    const QFontMetrics metrics(font);
    const qreal ratio = button_.devicePixelRatioF();
    // A check box or radio button draws its caption from the left of its contents onwards, which
    // ends a pixel short of its own right edge; a push button centres it within its bevel.
    QStyleOptionButton option;
    option.initFrom(&button_);
    option.fontMetrics = metrics;
    option.text = caption;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button_))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button_))
        contents = QStyle::SE_RadioButtonContents;
    const QRect area = button_.style()->subElementRect(contents, &option, &button_);
    const qreal room = contents == QStyle::SE_PushButtonContents
                           ? area.width() * ratio
                           : (button_.width() - area.left()) * ratio - 1;
    if (ratio == 1 && metrics.boundingRect(caption).right() + 1 + clearance <= room)
        return true;
    const QSize logical(metrics.horizontalAdvance(caption) + 4 * metrics.height(),
                        2 * metrics.height());
    QImage image(logical * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, metrics.ascent()), caption);
    }
    int inkEnd = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = image.width() - 1; x >= inkEnd; --x)
            if (qAlpha(row[x]) > 0) {
                inkEnd = x + 1;
                break;
            }
    }
    return inkEnd <= room;
}

void TButtonControl::Click() {
    if (onClick_)
        onClick_(&button_);
}
