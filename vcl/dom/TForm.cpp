// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TForm.h"

#include "vcl/Elements.h"
#include "vcl/EmbeddedFile.h"
#include "vcl/TApplication.h"
#include "vcl/TControl.h"
#include "vcl/TRadioButton.h"

#include <algorithm>
#include <climits>
#include <emscripten/html5.h>

using emscripten::val;

namespace {
// The page's icon link, made when the page has none.
val PageIconLink() {
    val link = Elements::Document().call<val>("querySelector", std::string("link[rel~=icon]"));
    if (link.isNull()) {
        link = Elements::Create("link");
        link.set("rel", std::string("icon"));
        Elements::Document()["head"].call<void>("append", link);
    }
    return link;
}
} // namespace

TForm::TForm()
    : element_(Elements::Create("section")), said_(Elements::Create("p")),
      font_(std::make_unique<TFont>()), icon_(std::make_unique<TPicture>()) {
    element_.set("className", std::string("vcl-form"));
    said_.set("id", std::string("sweeplet-said"));
    said_.set("className", std::string("vcl-said"));
    said_.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    font_->SetOnChange([this] { ApplyFont(); });
    icon_->SetOnChange([this] { ApplyIcon(); });
    ApplyFont();
    Elements::SetStyle(element_, "background-color", CssColor(color_));
}

TForm::~TForm() {
    if (focusFrame_)
        emscripten_cancel_animation_frame(focusFrame_);
    for (auto control = controls_.rbegin(); control != controls_.rend(); ++control)
        delete *control;
    element_.call<void>("remove");
    said_.call<void>("remove");
}

void TForm::SetCaption(const String& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    Elements::SetAttribute(element_, "aria-label", caption);
    Elements::Document().set("title", caption.toStdString());
}

void TForm::SetWidth(int width) {
    if (width == width_)
        return;
    width_ = width;
    Elements::SetStyle(element_, "width", Elements::Pixels(width));
}

void TForm::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    Elements::SetStyle(element_, "height", Elements::Pixels(height));
}

void TForm::SetColor(Vcl::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    Elements::SetStyle(element_, "background-color", CssColor(color));
}

void TForm::ApplyFont() {
    Elements::SetStyle(element_, "font-family", font_->CssFamily());
    Elements::SetStyle(element_, "font-size", font_->CssSize());
    Elements::SetStyle(element_, "color", CssColor(font_->Color()));
}

// The page's own icon stands until the window is on the page with its own; the window's stays
// when it is gone, as the browser holds it already and would fetch the page's again.
void TForm::ApplyIcon() {
    if (shown_ && !icon_->Url().isNull())
        PageIconLink().set("href", icon_->Url());
}

void TForm::Renamed() {
    element_.set("id", Name());
    for (TControl* control : controls_)
        if (auto* radio = dynamic_cast<TRadioButton*>(control))
            radio->SetGroup(Name());
}

void TForm::Insert(TControl& control) {
    controls_.push_back(&control);
    element_.call<void>("append", control.Element());
}

void TForm::ArrangeTabOrder() {
    // While the window is built, the order waits for it to be shown: it is made once, not again
    // for each control's number.
    if (!shown_)
        return;
    std::vector<TWinControl*> order;
    for (TControl* control : controls_)
        if (auto* winControl = dynamic_cast<TWinControl*>(control))
            order.push_back(winControl);
    const auto place = [](const TWinControl* control) {
        return control->TabOrder() < 0 ? INT_MAX : control->TabOrder();
    };
    std::stable_sort(order.begin(), order.end(), [&place](const auto* one, const auto* other) {
        return place(one) < place(other);
    });
    for (const TWinControl* control : order)
        element_.call<void>("append", control->Element());
}

void TForm::Show() {
    val page = Elements::ById("sweeplet");
    if (page.isNull())
        page = Elements::Document()["body"];
    shown_ = true;
    ArrangeTabOrder();
    page.call<void>("append", element_);
    page.call<void>("append", said_);
    ApplyIcon();
    for (TControl* control : controls_)
        control->WindowShown();
    // The first focus is given in the frame that first shows the window, before it is drawn:
    // given at once, it would lay out the page while the window is still being put into it, and
    // the frame would lay it out again.
    focusFrame_ = emscripten_request_animation_frame(&TForm::FocusFirst, this);
}

EM_BOOL TForm::FocusFirst(double, void* form) {
    auto& self = *static_cast<TForm*>(form);
    self.focusFrame_ = 0;
    self.FocusFirstControl();
    return EM_FALSE;
}

// The focus starts on the control of the lowest TabOrder, none of -1 before it, as on the
// desktop; but a page framed in another, such as a course's, takes it only from one of its own
// elements, such as the button that starts it again: loading does not pull the reader of the
// outer page into the window, nor leave the browser's next Tab to start after "clean".
void TForm::FocusFirstControl() const {
    const val window = val::global("window");
    const val document = Elements::Document();
    const val active = document["activeElement"];
    if (!(window["top"] == window) && (active.isNull() || active == document["body"]))
        return;
    std::vector<const TWinControl*> order;
    for (const TControl* control : controls_)
        if (const auto* winControl = dynamic_cast<const TWinControl*>(control);
            winControl && winControl->Visible())
            order.push_back(winControl);
    if (const auto first = std::min_element(order.begin(), order.end(),
                                            [](const auto* one, const auto* other) {
                                                return unsigned(one->TabOrder()) <
                                                       unsigned(other->TabOrder());
                                            });
        first != order.end())
        (*first)->SetFocus();
}

// The window leaves the page when the application frees it, once the page has put what follows
// in its place: the focus then goes there, not to the page's top, and a screen reader says so.
void TForm::Close() {
    Application->Closed(*this);
}

// A new message fills the region at once.
// Workaround for Orca 43's live regions: Orca takes a text that equals the last one for a repeat
// and keeps quiet, even when the region was emptied between the two, so the same message again
// ends in a no-break space, which is not heard, or loses it; it can go when an Orca says a message
// again, which Web.OrcaReadsThePage tells without it.
void TForm::Announce(const String& message) {
    std::string text = message.toStdString();
    if (said_["textContent"].as<std::string>() == text)
        text += "\u00A0";
    Elements::SetText(said_, String(std::move(text)));
}

void TForm::CreateFromResource(const String& path) {
    const EmbeddedFile* file = EmbeddedFile::Find(path.toStdString());
    if (!file)
        throw DefinitionError("no resource " + path.toStdString());
    CreateFromDefinition(file->Data());
}
