// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Tells the web page that holds the program something, as a DOM event of this type on its window
// with the text as the event's detail.
void TellPage(const char* type, const std::string& text);
