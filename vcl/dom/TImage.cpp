// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TImage.h"

#include "vcl/Elements.h"

TImage::TImage(TForm* owner)
    : TControl(*owner, Elements::Create("img")), picture_(std::make_unique<TPicture>()) {
    // A picture with no name yet is left out by a screen reader, not read by its address.
    Element().set("alt", std::string());
    picture_->SetOnChange([this] { Element().set("src", picture_->Url()); });
}
