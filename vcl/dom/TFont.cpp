// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TFont.h"

void TFont::SetName(const String& name) {
    if (name == name_)
        return;
    name_ = name;
    Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    Changed();
}

void TFont::SetColor(Vcl::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    Changed();
}

void TFont::Changed() {
    if (onChange_)
        onChange_();
}

std::string TFont::CssFamily() const {
    std::string family;
    for (const char c : name_.toStdString())
        if (c != '"' && c != '\\')
            family += c;
    return family.empty() ? "sans-serif" : '"' + family + "\", sans-serif";
}

std::string TFont::CssSize() const {
    if (height_ < 0)
        return std::to_string(-height_) + "px";
    if (height_ > 0)
        return std::to_string(height_) + "pt";
    return "medium";
}

const char* CssColor(Vcl::TColor color) {
    switch (color) {
    case Vcl::clBtnFace:
        return "ButtonFace";
    case Vcl::clWindow:
        return "Field";
    case Vcl::clWindowText:
        return "CanvasText";
    }
    return "CanvasText";
}
