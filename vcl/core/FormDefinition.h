// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A window definition in the component library's textual form format: nested
//     object Name: TClass ... end
// blocks of "Property = value" lines, where a value is a number, a 'quoted string', an
// identifier or a {hex} block of bytes. Texts are kept as UTF-8.

// What stops start-up: the message names the line, the object and the property.
class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Identifier {
    std::string name;
    bool operator==(const Identifier&) const = default;
};

using Bytes = std::vector<std::uint8_t>;

using DefinitionValue = std::variant<std::int64_t, std::string, Identifier, Bytes>;

struct PropertyDefinition {
    std::string name; // dotted for a property of a part, such as Font.Name
    DefinitionValue value;
    int line = 0;
};

struct ObjectDefinition {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<PropertyDefinition> properties;
    std::vector<ObjectDefinition> children;
};

// The bounds a definition must keep; the program's own is far inside them. A text's length is
// counted in UTF-16 code units, as the component library counts it.
struct DefinitionLimits {
    static constexpr int depth = 8;
    static constexpr int objects = 256;
    static constexpr std::size_t textLength = 4096;
    static constexpr std::size_t bytesLength = 1 << 20;
};

ObjectDefinition ParseFormDefinition(std::string_view text);
