// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Text.h"

namespace {
// The separator as the UTF-8 bytes the text holds it in.
std::string Utf8(char16_t unit) {
    if (unit < 0x80)
        return std::string(1, char(unit));
    // U+00B7 becomes C2 B7: 0xB7 >> 6 is 2, and its low six bits are 0x37.
    if (unit < 0x800)
        return {char(0xC0 | (unit >> 6)), char(0x80 | (unit & 0x3F))};
    return {char(0xE0 | (unit >> 12)), char(0x80 | ((unit >> 6) & 0x3F)),
            char(0x80 | (unit & 0x3F))};
}
} // namespace

StringList String::split(char16_t separator, SplitBehavior behavior) const {
    const std::string by = Utf8(separator);
    StringList parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text_.find(by, start);
        // After the last separator end is npos, and substr cuts the oversized count at the text's
        // end.
        std::string part = text_.substr(start, end - start);
        // "a,,b" gives "a", "" and "b", or just "a" and "b" when skipping; an empty text gives one
        // empty part or none.
        if (!part.empty() || behavior == KeepEmptyParts)
            parts.push_back(String(std::move(part)));
        if (end == std::string::npos)
            return parts;
        start = end + by.size();
    }
}

String StringList::join(const String& separator) const {
    String joined;
    for (const String& part : *this) {
        // Compares addresses, not texts, so a later part equal to the first still gets its
        // separator.
        if (&part != &front())
            joined += separator;
        joined += part;
    }
    return joined;
}
