#include "vcl/TControl.h"

#include <QAbstractButton>
#include <QWidget>

TControl::TControl(QWidget& widget) : widget_(widget) {}

int TControl::Left() const {
    return widget_.x();
}

void TControl::SetLeft(int left) {
    if (left != Left())
        widget_.move(left, widget_.y());
}

int TControl::Top() const {
    return widget_.y();
}

void TControl::SetTop(int top) {
    if (top != Top())
        widget_.move(widget_.x(), top);
}

int TControl::Width() const {
    return widget_.width();
}

void TControl::SetWidth(int width) {
    if (width != Width())
        widget_.resize(width, widget_.height());
}

int TControl::Height() const {
    return widget_.height();
}

void TControl::SetHeight(int height) {
    if (height != Height())
        widget_.resize(widget_.width(), height);
}

bool TControl::Visible() const {
    return !widget_.isHidden();
}

void TControl::SetVisible(bool visible) {
    if (visible != Visible())
        widget_.setVisible(visible);
}

TButtonControl::TButtonControl(QAbstractButton& button) : TWinControl(button), button_(button) {}

QString TButtonControl::Caption() const {
    return button_.text();
}

void TButtonControl::SetCaption(const QString& caption) {
    button_.setText(caption);
}

void TButtonControl::Click() {
    if (onClick_)
        onClick_(&button_);
}
