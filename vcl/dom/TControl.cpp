// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TControl.h"

#include "vcl/Elements.h"
#include "vcl/TForm.h"

using emscripten::val;

// A control starts at the window's top left corner, where the page's style puts every element of
// a window.
TControl::TControl(TForm& owner, val element) : owner_(owner), element_(std::move(element)) {
    owner_.Insert(*this);
}

TControl::~TControl() {
    element_.call<void>("remove");
}

void TControl::SetLeft(int left) {
    if (left == left_)
        return;
    left_ = left;
    Elements::SetStyle(element_, "left", Elements::Pixels(left));
}

void TControl::SetTop(int top) {
    if (top == top_)
        return;
    top_ = top;
    Elements::SetStyle(element_, "top", Elements::Pixels(top));
}

void TControl::SetWidth(int width) {
    if (width == width_)
        return;
    width_ = width;
    Elements::SetStyle(element_, "width", Elements::Pixels(width));
}

void TControl::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    Elements::SetStyle(element_, "height", Elements::Pixels(height));
}

void TControl::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    Elements::SetHidden(element_, !visible);
}

void TControl::SetAccessibleName(const String& name) {
    if (name == accessibleName_)
        return;
    accessibleName_ = name;
    Elements::SetAttribute(element_, NameAttribute(), name);
}

void TControl::SetAccessibleDescription(const String& description) {
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = description;
    Elements::SetAttribute(element_, "aria-description", description);
}

void TControl::Renamed() {
    element_.set("id", Name());
}

TWinControl::TWinControl(TForm& owner, val element, val focusable)
    : TControl(owner, std::move(element)), focusable_(std::move(focusable)) {}

void TWinControl::SetTabOrder(int tabOrder) {
    if (tabOrder == tabOrder_)
        return;
    tabOrder_ = tabOrder;
    Owner().ArrangeTabOrder();
}

void TWinControl::SetFocus() const {
    val options = val::object();
    options.set("preventScroll", true);
    focusable_.call<void>("focus", options);
}

TButtonControl::TButtonControl(TForm& owner, val element, val input)
    : TWinControl(owner, element, input),
      captionNode_(Elements::Document().call<val>("createTextNode", std::string())) {
    element.call<void>("append", captionNode_);
}

void TButtonControl::SetCaption(const String& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Elements::SetText(captionNode_, caption);
}

void TButtonControl::Click() {
    if (onClick_)
        onClick_(this);
}
