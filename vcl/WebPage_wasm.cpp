// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/WebPage.h"

#include <emscripten.h>

void TellPage(const char* type, const std::string& text) {
    // clang-format off
    EM_ASM({
        window.dispatchEvent(new CustomEvent(UTF8ToString($0), {detail : UTF8ToString($1)}));
    }, type, text.c_str());
    // clang-format on
}
