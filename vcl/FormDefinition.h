// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <stdexcept>
#include <variant>
#include <vector>

// A window definition in the component library's textual form format: nested
//     object Name: TClass ... end
// blocks of "Property = value" lines, where a value is a number, a 'quoted string', an
// identifier or a {hex} block of bytes.

// What stops start-up: the message names the line, the object and the property.
class DefinitionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Identifier {
    QString name;
    bool operator==(const Identifier&) const = default;
};

using DefinitionValue = std::variant<qint64, QString, Identifier, QByteArray>;

struct PropertyDefinition {
    QString name; // dotted for a property of a part, such as Font.Name
    DefinitionValue value;
    int line = 0;
};

struct ObjectDefinition {
    QString name;
    QString className;
    int line = 0;
    std::vector<PropertyDefinition> properties;
    std::vector<ObjectDefinition> children;
};

// The bounds a definition must keep; the program's own is far inside them.
struct DefinitionLimits {
    static constexpr int depth = 8;
    static constexpr int objects = 256;
    static constexpr qsizetype textLength = 4096;
    static constexpr qsizetype bytesLength = 1 << 20;
};

ObjectDefinition ParseFormDefinition(QByteArrayView text);
