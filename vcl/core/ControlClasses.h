// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class TForm;
class PictureCache;

// A picture's bytes as the definition holds them, and where the pictures of one window are
// decoded once each.
struct DefinedPicture {
    const Bytes* bytes;
    PictureCache* cache;
};

// A value the definition reader hands to a property, converted from the definition's by the
// property's kind: a number or the value of an enumeration, a flag, a text, a picture or a handler.
using PropertyValue = std::variant<int, bool, String, DefinedPicture, TNotifyEvent>;

enum class PropertyKind { Number, Enumeration, Flag, Text, Picture, Event, Part };

struct ClassProperties;

// One property a definition may set, by its name.
struct PublishedProperty {
    std::string name;
    PropertyKind kind;
    // Sets the value on an object of the class; returns why it cannot, or nothing.
    std::function<std::string(TObject& target, const PropertyValue& value)> set;
    // An enumeration's values by name.
    std::vector<std::pair<std::string, int>> keys;
    // A part, such as a window's font: the part of an object, and the part's own properties.
    std::function<TObject*(TObject& target)> part;
    const ClassProperties* partClass = nullptr;
};

struct ClassProperties {
    std::string className;
    std::vector<PublishedProperty> properties;

    const PublishedProperty* Find(std::string_view name) const;
};

// A control class a window definition may name: how one is made in a window, which owns it,
// and the properties the definition sets on it.
struct ControlClass {
    ClassProperties properties;
    TObject* (*create)(TForm& owner);
};

// The one list of the layer's control classes; a new control is added there alone. None if the
// layer has no such control.
const ControlClass* FindControlClass(std::string_view className);

// The properties of a window, whatever its class.
const ClassProperties& FormProperties();
