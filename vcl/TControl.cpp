// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TControl.h"

#include "vcl/Accessibility.h"
#include "vcl/TScaledWindow.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

// The widget's geometry at construction is the first designed place, until a setter replaces it.
TControl::TControl(QWidget& widget) : widget_(widget), designed_(widget.geometry()) {
    InstallLayerAccessibility();
}

// The getters give the designed numbers, not the scaled ones on the screen: at scale 0.5, a Left
// set to 100 still reads 100. Reading the widget instead would scale a value again each time one
// side is set.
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
    // QRect's second corner is inclusive, hence the 1 taken off. At scale 0.5, a control at 11
    // with width 11 runs from 6 up to edge 11, so it is 5 wide, and a neighbour designed at 22
    // starts at 11.
    const QRect geometry(QPoint(scaled(designed_.left()), scaled(designed_.top())),
                         QPoint(scaled(designed_.left() + designed_.width()) - 1,
                                scaled(designed_.top() + designed_.height()) - 1));
    if (geometry != widget_.geometry())
        widget_.setGeometry(geometry);
}

bool TControl::Visible() const {
    // isHidden rather than isVisible: a control in a window not shown yet is not visible to Qt,
    // but still counts as visible here unless hidden itself.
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

// Rebuilds the whole chain among the window's direct children, as one changed number can move a
// control anywhere in it. Without a parent there is nothing to arrange.
void TWinControl::ArrangeTabOrder() const {
    QWidget* window = Widget().parentWidget();
    if (!window)
        return;
    std::vector<std::pair<int, QWidget*>> order;
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const auto* winControl = dynamic_cast<const TWinControl*>(control);
        // A negative order keeps a control out of the chain.
        if (winControl && winControl->tabOrder_ >= 0)
            order.emplace_back(winControl->tabOrder_, control);
    }
    // Stable, so controls with equal numbers keep the order in which the window lists them.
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

// Does nothing without a handler; otherwise the handler gets the button as its sender.
void TButtonControl::Click() {
    if (onClick_)
        onClick_(&button_);
}
