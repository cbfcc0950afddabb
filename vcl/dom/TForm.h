// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Published.h"
#include "vcl/TColor.h"
#include "vcl/TFont.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/TPicture.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <memory>
#include <string_view>
#include <vector>

class TControl;

// A top-level window: an element of the page, a section named by its caption, whose box is the
// designed Width x Height in CSS pixels with each control placed in it. The page has no screen to
// place a window on and no frame to put round it: Left and Top are kept and used by nothing, and
// the page shows the window where it stands in its text. It owns its controls.
class TForm : public TObject {
public:
    TForm();
    ~TForm() override;

    String Caption() const { return caption_; }
    // The caption is also the page's title, as a desktop shows it in the window's title bar.
    void SetCaption(const String& caption);
    int Left() const { return left_; }
    void SetLeft(int left) { left_ = left; }
    int Top() const { return top_; }
    void SetTop(int top) { top_ = top; }
    int Width() const { return width_; }
    void SetWidth(int width);
    int Height() const { return height_; }
    void SetHeight(int height);
    Vcl::TColor Color() const { return color_; }
    void SetColor(Vcl::TColor color);
    TFont* Font() const { return font_.get(); }
    // The picture the page shows for the window, its icon.
    TPicture* Icon() const { return icon_.get(); }
    // Read from a definition, as the designer writes it, and used by nothing: the places and
    // sizes are CSS pixels, which the browser scales to the screen.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    TNotifyEvent OnCreate() const { return onCreate_; }
    void SetOnCreate(const TNotifyEvent& onCreate) { onCreate_ = onCreate; }

    // What the class publishes to its definition; a class with a VCL_PUBLISHED section
    // publishes its own.
    virtual const PublishedClass& Published() const;

    // Takes the window off the page; closing the main form ends the program.
    void Close();
    // Tells a screen reader's user the message, politely, wherever the focus is; shows nothing.
    void Announce(const String& message);

    // Puts the window into the page, the focus on its first control in tab order as the page
    // first shows it.
    void Show();

    emscripten::val Element() const { return element_; }
    // The window's controls, in the order they were made; each inserts itself as it is made.
    const std::vector<TControl*>& Controls() const { return controls_; }
    void Insert(TControl& control);
    // Puts the controls' elements in their tab order, after the pictures, once the window is
    // shown.
    void ArrangeTabOrder();

protected:
    // Builds the controls from the window definition's text, then fires OnCreate. Throws a
    // DefinitionError that names what the definition got wrong.
    void CreateFromDefinition(std::string_view definition);
    // The same from the definition built into the program under that path.
    void CreateFromResource(const String& path);

    void Renamed() override;

private:
    static EM_BOOL FocusFirst(double time, void* form);
    void FocusFirstControl() const;
    void ApplyFont();
    void ApplyIcon();

    emscripten::val element_;
    emscripten::val said_;
    std::vector<TControl*> controls_;
    String caption_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    Vcl::TColor color_ = Vcl::clBtnFace;
    std::unique_ptr<TFont> font_;
    std::unique_ptr<TPicture> icon_;
    int pixelsPerInch_ = 96;
    TNotifyEvent onCreate_;
    bool shown_ = false;
    long focusFrame_ = 0;
};
