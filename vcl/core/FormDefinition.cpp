// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/FormDefinition.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

bool IsNameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
    return IsNameStart(c) || (c >= '0' && c <= '9');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Each character's value as a hex digit; 16 for a character that is none.
constexpr std::array<std::uint8_t, 256> hexDigits = [] {
    std::array<std::uint8_t, 256> digits{};
    digits.fill(16);
    for (int digit = 0; digit < 10; ++digit)
        digits['0' + digit] = std::uint8_t(digit);
    for (int digit = 10; digit < 16; ++digit)
        digits['A' + digit - 10] = digits['a' + digit - 10] = std::uint8_t(digit);
    return digits;
}();

int HexDigit(char c) {
    const int digit = hexDigits[static_cast<unsigned char>(c)];
    return digit < 16 ? digit : -1;
}

// The byte that two hex digits make, or -1 if either is none.
int HexByte(char high, char low) {
    const int highDigit = hexDigits[static_cast<unsigned char>(high)];
    const int lowDigit = hexDigits[static_cast<unsigned char>(low)];
    return (highDigit | lowDigit) < 16 ? highDigit << 4 | lowDigit : -1;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | code >> 6);
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | code >> 12);
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | code >> 18);
        text += char(0x80 | (code >> 12 & 0x3F));
        text += char(0x80 | (code >> 6 & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

// The UTF-16 code units a piece of UTF-8 takes: one for each character, two for one beyond the
// basic plane.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t length = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80)
            ++length;
        if (byte >= 0xF0)
            ++length;
    }
    return length;
}

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    ObjectDefinition ParseRoot() {
        NextLine();
        if (AtEnd())
            Fail("the definition is empty");
        ObjectDefinition root = ParseObject(1);
        NextLine();
        if (!AtEnd())
            Fail("text after the window's closing 'end'");
        return root;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw DefinitionError("line " + std::to_string(lineNumber_) + ": " + what);
    }

    // Moves to the next line that holds anything, and takes it apart from its indentation. Lines
    // are views into the text: a definition is read without copying it.
    void NextLine() {
        while (next_ < text_.size()) {
            std::size_t end = text_.find('\n', next_);
            if (end == std::string_view::npos)
                end = text_.size();
            line_ = Trimmed(text_.substr(next_, end - next_));
            next_ = end + 1;
            ++linesRead_;
            if (!line_.empty()) {
                lineNumber_ = linesRead_;
                return;
            }
        }
        line_ = {};
        atEnd_ = true;
    }

    bool AtEnd() const { return atEnd_; }

    ObjectDefinition ParseObject(int depth) {
        if (depth > DefinitionLimits::depth)
            Fail("objects nest deeper than " + std::to_string(DefinitionLimits::depth));
        if (++objectCount_ > DefinitionLimits::objects)
            Fail("more than " + std::to_string(DefinitionLimits::objects) + " objects");
        if (!line_.starts_with("object "))
            Fail("expected 'object Name: TClass'");
        ObjectDefinition object;
        object.line = lineNumber_;
        std::size_t at = 7;
        object.name = ReadName(at, "an object name");
        SkipSpaces(at);
        if (at >= line_.size() || line_[at] != ':')
            Fail(object.name + ": expected ':' and a class name");
        ++at;
        SkipSpaces(at);
        object.className = ReadName(at, "a class name");
        if (at != line_.size())
            Fail(object.name + ": text after the class name");

        for (;;) {
            NextLine();
            if (AtEnd())
                Fail(object.name + ": missing 'end'");
            if (line_ == "end")
                return object;
            if (line_.starts_with("object "))
                object.children.push_back(ParseObject(depth + 1));
            else
                object.properties.push_back(ParseProperty(object.name));
        }
    }

    PropertyDefinition ParseProperty(const std::string& objectName) {
        PropertyDefinition property;
        property.line = lineNumber_;
        std::size_t at = 0;
        property.name = ReadName(at, "a property name");
        while (at < line_.size() && line_[at] == '.') {
            ++at;
            property.name += '.' + ReadName(at, "a property name");
        }
        const std::string where = objectName + '.' + property.name;
        SkipSpaces(at);
        if (at >= line_.size() || line_[at] != '=')
            Fail(where + ": expected '='");
        ++at;
        SkipSpaces(at);
        property.value = ParseValue(at, where);
        if (at != line_.size())
            Fail(where + ": text after the value");
        return property;
    }

    DefinitionValue ParseValue(std::size_t& at, const std::string& where) {
        if (at >= line_.size())
            Fail(where + ": missing value");
        const char first = line_[at];
        if (first == '\'' || first == '#')
            return ParseString(at, where);
        if (first == '{')
            return ParseBytes(at, where);
        if (IsDigit(first) || first == '-')
            return ParseNumber(at, where);
        if (IsNameStart(first))
            return Identifier{ReadName(at, "a value")};
        Fail(where + ": cannot read the value");
    }

    std::int64_t ParseNumber(std::size_t& at, const std::string& where) {
        const std::size_t start = at;
        if (line_[at] == '-')
            ++at;
        while (at < line_.size() && IsDigit(line_[at]))
            ++at;
        std::int64_t number = 0;
        const char* first = line_.data() + start;
        const char* last = line_.data() + at;
        const auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            Fail(where + ": not a number in range");
        return number;
    }

    // 'text' with '' for a quote; #code for one UTF-16 code unit, two of which may make a
    // surrogate pair; pieces run together.
    std::string ParseString(std::size_t& at, const std::string& where) {
        std::string text;
        std::size_t length = 0;
        char32_t highSurrogate = 0;
        const auto flushSurrogate = [&] {
            if (highSurrogate)
                AppendUtf8(text, U'\uFFFD');
            highSurrogate = 0;
        };
        while (at < line_.size() && (line_[at] == '\'' || line_[at] == '#')) {
            if (line_[at] == '#') {
                const std::size_t start = ++at;
                while (at < line_.size() && IsDigit(line_[at]))
                    ++at;
                unsigned code = 0;
                const auto [end, error] =
                    std::from_chars(line_.data() + start, line_.data() + at, code);
                if (error != std::errc() || end != line_.data() + at || code > 0xFFFF)
                    Fail(where + ": bad character code");
                if (code >= 0xDC00 && code <= 0xDFFF && highSurrogate) {
                    AppendUtf8(text, 0x10000 + ((highSurrogate - 0xD800) << 10) + (code - 0xDC00));
                    highSurrogate = 0;
                } else {
                    flushSurrogate();
                    if (code >= 0xD800 && code <= 0xDBFF)
                        highSurrogate = code;
                    else if (code >= 0xDC00 && code <= 0xDFFF)
                        AppendUtf8(text, U'\uFFFD');
                    else
                        AppendUtf8(text, code);
                }
                CheckTextLength(++length, where);
                continue;
            }
            flushSurrogate();
            ++at;
            std::string piece;
            for (;;) {
                if (at >= line_.size())
                    Fail(where + ": unterminated string");
                if (line_[at] == '\'') {
                    if (at + 1 < line_.size() && line_[at + 1] == '\'') {
                        piece += '\'';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                piece += line_[at++];
            }
            text += piece;
            length += Utf16Length(piece);
            CheckTextLength(length, where);
        }
        flushSurrogate();
        return text;
    }

    // {hex digits, over as many lines as it takes}
    Bytes ParseBytes(std::size_t& at, const std::string& where) {
        Bytes bytes;
        std::size_t filled = 0;
        int high = -1;
        ++at;
        for (;;) {
            bytes.resize(filled + (line_.size() - at) / 2 + 1);
            std::uint8_t* out = bytes.data();
            for (; at < line_.size(); ++at) {
                // Most of the text is whole bytes, two digits at a time.
                if (high < 0 && at + 1 < line_.size()) {
                    if (const int byte = HexByte(line_[at], line_[at + 1]); byte >= 0) {
                        out[filled++] = std::uint8_t(byte);
                        ++at;
                        continue;
                    }
                }
                const char c = line_[at];
                if (c == '}') {
                    ++at;
                    if (high >= 0)
                        Fail(where + ": odd number of hex digits");
                    CheckBytesLength(filled, where);
                    bytes.resize(filled);
                    return bytes;
                }
                if (c == ' ' || c == '\t' || c == '\r')
                    continue;
                const int digit = HexDigit(c);
                if (digit < 0)
                    Fail(where + ": '" + c + "' is not a hex digit");
                if (high < 0) {
                    high = digit;
                } else {
                    out[filled++] = std::uint8_t(high << 4 | digit);
                    high = -1;
                }
            }
            CheckBytesLength(filled, where);
            NextLine();
            if (AtEnd())
                Fail(where + ": missing '}'");
            at = 0;
        }
    }

    void CheckBytesLength(std::size_t length, const std::string& where) const {
        if (length > DefinitionLimits::bytesLength)
            Fail(where + ": more than " + std::to_string(DefinitionLimits::bytesLength) + " bytes");
    }

    void CheckTextLength(std::size_t length, const std::string& where) const {
        if (length > DefinitionLimits::textLength)
            Fail(where + ": text longer than " + std::to_string(DefinitionLimits::textLength) +
                 " characters");
    }

    std::string ReadName(std::size_t& at, const char* what) {
        const std::size_t start = at;
        if (at >= line_.size() || !IsNameStart(line_[at]))
            Fail(std::string("expected ") + what);
        while (at < line_.size() && IsNameChar(line_[at]))
            ++at;
        if (at - start > 64)
            Fail("a name longer than 64 characters");
        return std::string(line_.substr(start, at - start));
    }

    void SkipSpaces(std::size_t& at) const {
        while (at < line_.size() && (line_[at] == ' ' || line_[at] == '\t'))
            ++at;
    }

    std::string_view text_;
    std::size_t next_ = 0;
    int linesRead_ = 0;
    std::string_view line_;
    int lineNumber_ = 1;
    bool atEnd_ = false;
    int objectCount_ = 0;
};

} // namespace

ObjectDefinition ParseFormDefinition(std::string_view text) {
    return Parser(text).ParseRoot();
}
