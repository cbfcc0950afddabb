// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Elements.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

using emscripten::EM_VAL;
using emscripten::val;

// What the window does most while it is built, as the page waits for its first frame, is done by
// small JavaScript functions that take the element, names and text in one call each, rather than
// in a call through emscripten::val for each name, value and method.
EM_JS(EM_VAL, vcl_create, (const char* tag, const char* type, const char* className), {
    const element = document.createElement(UTF8ToString(tag));
    if (type)
        element.type = UTF8ToString(type);
    if (className)
        element.className = UTF8ToString(className);
    return Emval.toHandle(element);
});

EM_JS(void, vcl_set_style, (EM_VAL element, const char* property, const char* value),
      { Emval.toValue(element).style.setProperty(UTF8ToString(property), UTF8ToString(value)); });

EM_JS(void, vcl_set_attribute, (EM_VAL element, const char* name, const char* value), {
    if (value)
        Emval.toValue(element).setAttribute(UTF8ToString(name), UTF8ToString(value));
    else
        Emval.toValue(element).removeAttribute(UTF8ToString(name));
});

EM_JS(void, vcl_set_text, (EM_VAL element, const char* text),
      { Emval.toValue(element).textContent = UTF8ToString(text); });

namespace Elements {

val Document() {
    return val::global("document");
}

val Create(const char* tag) {
    return val::take_ownership(vcl_create(tag, nullptr, nullptr));
}

val NewInput(const char* type) {
    return val::take_ownership(vcl_create("input", type, nullptr));
}

val NewLabel(const val& input, const char* className) {
    val label = val::take_ownership(vcl_create("label", nullptr, className));
    label.call<void>("append", input);
    return label;
}

val ById(const char* id) {
    return Document().call<val>("getElementById", val(id));
}

void SetText(val element, const String& text) {
    vcl_set_text(element.as_handle(), text.toStdString().c_str());
}

void SetStyle(val element, const char* property, const std::string& value) {
    vcl_set_style(element.as_handle(), property, value.c_str());
}

void SetAttribute(val element, const char* name, const String& value) {
    vcl_set_attribute(element.as_handle(), name,
                      value.isEmpty() ? nullptr : value.toStdString().c_str());
}

void SetHidden(val element, bool hidden) {
    element.set("hidden", hidden);
}

std::string Pixels(int length) {
    return std::to_string(length) + "px";
}

} // namespace Elements
