// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Text.h"

#include <emscripten/val.h>
#include <string_view>

// The page's document and its elements, as the controls make and change them.
namespace Elements {

emscripten::val Document();
emscripten::val Create(const char* tag);
// An input of that type, and the label of the class that holds it; a click anywhere on the label
// reaches the input.
emscripten::val NewInput(const char* type);
emscripten::val NewLabel(const emscripten::val& input, const char* className);
// The page's element of that id, or null where the page has none.
emscripten::val ById(const char* id);

void SetText(emscripten::val element, const String& text);
void SetStyle(emscripten::val element, const char* property, const std::string& value);
// Sets the attribute, or takes it away when the value is empty.
void SetAttribute(emscripten::val element, const char* name, const String& value);
void SetHidden(emscripten::val element, bool hidden);

std::string Pixels(int length);

} // namespace Elements
