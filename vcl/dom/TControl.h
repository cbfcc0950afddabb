// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Listener.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/Text.h"

#include <emscripten/val.h>

class TForm;

// The properties every control has, on top of the element that shows it, which lies in its
// window's element at the designed place and size in CSS pixels. Each setter compares, stores
// and updates the element. A control is owned by its window, which destroys it.
class TControl : public TObject, protected Listener {
public:
    TControl(TForm& owner, emscripten::val element);
    ~TControl() override;

    int Left() const { return left_; }
    void SetLeft(int left);
    int Top() const { return top_; }
    void SetTop(int top);
    int Width() const { return width_; }
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);

    // A hidden control is left out of the page's layout and of its accessibility tree.
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // What a screen reader reads as the control's name and, after it, its description.
    String AccessibleName() const { return accessibleName_; }
    void SetAccessibleName(const String& name);
    String AccessibleDescription() const { return accessibleDescription_; }
    void SetAccessibleDescription(const String& description);

    emscripten::val Element() const { return element_; }

    // What the control does once its window is on the page.
    virtual void WindowShown() {}

protected:
    TForm& Owner() const { return owner_; }
    void Renamed() override;
    void HandleEvent(const emscripten::val&) override {}
    // The attribute that carries the accessible name: a label's for most controls.
    virtual const char* NameAttribute() const { return "aria-label"; }

private:
    TForm& owner_;
    emscripten::val element_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    String accessibleName_;
    String accessibleDescription_;
};

// A control that takes the keyboard focus, in the window's tab order.
class TWinControl : public TControl {
public:
    TWinControl(TForm& owner, emscripten::val element, emscripten::val focusable);

    // Tab goes through a window's controls from the lowest TabOrder up, as their elements follow
    // each other in the page, rearranged whenever one is set; controls of the same number go in
    // the order they were made, and those of -1, as a control starts, after all others.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);

    // Gives the control the focus where the page stands: the window's first focus leaves a page
    // taller than the screen at its top.
    void SetFocus() const;

protected:
    // The element that takes the focus and the user's input: the outer one, or the input a
    // label holds.
    emscripten::val Focusable() const { return focusable_; }

private:
    emscripten::val focusable_;
    int tabOrder_ = -1;
};

// A push button, check box or radio button: a caption and an OnClick event.
class TButtonControl : public TWinControl {
public:
    // A button is its own caption; a check box or radio button is a label that holds its input
    // and, after it, its caption.
    TButtonControl(TForm& owner, emscripten::val element, emscripten::val input);

    String Caption() const { return caption_; }
    void SetCaption(const String& caption);
    TNotifyEvent OnClick() const { return onClick_; }
    void SetOnClick(const TNotifyEvent& onClick) { onClick_ = onClick; }

protected:
    void Click();

private:
    emscripten::val captionNode_;
    String caption_;
    TNotifyEvent onClick_;
};
