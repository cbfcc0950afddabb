// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TColor.h"
#include "vcl/Text.h"

#include <functional>
#include <string>

// A window's font. A height below zero is in pixels, above zero in points.
class TFont : public TObject {
public:
    String Name() const { return name_; }
    void SetName(const String& name);
    int Height() const { return height_; }
    void SetHeight(int height);
    Vcl::TColor Color() const { return color_; }
    void SetColor(Vcl::TColor color);
    // Read from a definition, as the designer writes it, and used by nothing: the browser's text
    // is Unicode, whatever the character set.
    Vcl::TFontCharset Charset() const { return charset_; }
    void SetCharset(Vcl::TFontCharset charset) { charset_ = charset; }

    // The font as CSS gives it, a family the browser lacks falling back to its sans-serif.
    std::string CssFamily() const;
    std::string CssSize() const;

    // What the font's owner does when it changes.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void Changed();

    String name_;
    int height_ = -11;
    Vcl::TColor color_ = Vcl::clWindowText;
    Vcl::TFontCharset charset_ = Vcl::DEFAULT_CHARSET;
    std::function<void()> onChange_;
};

// The CSS system colour that follows the page's light or dark scheme and forced colours.
const char* CssColor(Vcl::TColor color);
