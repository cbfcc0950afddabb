// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Elements.h"

using emscripten::val;

namespace Elements {

val Document() {
    return val::global("document");
}

val Create(const char* tag) {
    return Document().call<val>("createElement", val(tag));
}

val NewInput(const char* type) {
    val input = Create("input");
    input.set("type", std::string(type));
    return input;
}

val NewLabel(const val& input, const char* className) {
    val label = Create("label");
    label.set("className", std::string(className));
    label.call<void>("append", input);
    return label;
}

val ById(const char* id) {
    return Document().call<val>("getElementById", val(id));
}

void SetText(val element, const String& text) {
    element.set("textContent", text.toStdString());
}

void SetStyle(val element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", val(property), value);
}

void SetAttribute(val element, const char* name, const String& value) {
    if (value.isEmpty())
        element.call<void>("removeAttribute", val(name));
    else
        element.call<void>("setAttribute", val(name), value.toStdString());
}

void SetHidden(val element, bool hidden) {
    element.set("hidden", hidden);
}

std::string Pixels(int length) {
    return std::to_string(length) + "px";
}

} // namespace Elements
