// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TImage.h"

#include "vcl/Elements.h"

TImage::TImage(TForm* owner)
    : TControl(*owner, Elements::Create("img")), picture_(std::make_unique<TPicture>()) {
    // A picture with no name yet is left out by a screen reader, not read by its address.
    Element().set("alt", std::string());
    picture_->SetOnChange([this] {
        if (windowShown_)
            ShowPicture();
    });
}

// The browser is handed the picture once the window is on the page: a window that cannot be built
// is gone, and its pictures' URLs with it, before the browser would have read them.
void TImage::WindowShown() {
    windowShown_ = true;
    ShowPicture();
}

void TImage::ShowPicture() {
    const emscripten::val url = picture_->Url();
    if (url.isNull())
        Element().call<void>("removeAttribute", std::string("src"));
    else
        Element().call<void>("setAttribute", std::string("src"), url);
}
