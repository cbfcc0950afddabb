// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Writes what the tests need to know of the window, read from its definition as built by the
// layer's own reader, one tab-separated line each:
//     window   NAME CLASS CAPTION ACCESSIBLE-NAME LEFT TOP WIDTH HEIGHT SHOWN TAB-ORDER
//     control  the same for each of the window's controls, in the definition's order
//     room     NAME LEFT, where the vacuum's picture stands in that room
// A text it does not set is empty, SHOWN is yes or no, and TAB-ORDER is empty for a control that
// takes no focus.
//
//     window_facts DEFINITION OUTPUT

#include "vcl/FormDefinition.h"
#include "world/Rooms.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

const DefinitionValue* Find(const ObjectDefinition& object, std::string_view name) {
    for (const auto& property : object.properties)
        if (property.name == name)
            return &property.value;
    return nullptr;
}

std::string Where(const ObjectDefinition& object) {
    return "line " + std::to_string(object.line) + ", " + object.name;
}

// A tab or a line break would end its field or its line.
std::string Text(const ObjectDefinition& object, std::string_view name) {
    const DefinitionValue* value = Find(object, name);
    if (!value)
        return {};
    const auto* text = std::get_if<std::string>(value);
    if (!text)
        throw DefinitionError(Where(object) + ": " + std::string(name) + " is not a text");
    if (text->find_first_of("\t\r\n") != std::string::npos)
        throw DefinitionError(Where(object) + ": " + std::string(name) +
                              " holds a tab or a line break");
    return *text;
}

std::string Number(const ObjectDefinition& object, std::string_view name, bool required) {
    const DefinitionValue* value = Find(object, name);
    if (!value && !required)
        return {};
    const auto* number = value ? std::get_if<std::int64_t>(value) : nullptr;
    if (!number)
        throw DefinitionError(Where(object) + ": " + std::string(name) +
                              " is not given as a number");
    return std::to_string(*number);
}

std::string Shown(const ObjectDefinition& object) {
    const DefinitionValue* value = Find(object, "Visible");
    if (!value)
        return "yes";
    const auto* flag = std::get_if<Identifier>(value);
    if (!flag || (flag->name != "True" && flag->name != "False"))
        throw DefinitionError(Where(object) + ": Visible is neither True nor False");
    return flag->name == "True" ? "yes" : "no";
}

void WriteObject(std::ostream& out, std::string_view kind, const ObjectDefinition& object) {
    out << kind << '\t' << object.name << '\t' << object.className << '\t'
        << Text(object, "Caption") << '\t' << Text(object, "AccessibleName");
    for (const char* side : {"Left", "Top", "Width", "Height"})
        out << '\t' << Number(object, side, true);
    out << '\t' << Shown(object) << '\t' << Number(object, "TabOrder", false) << '\n';
}

// The controls' places are in the window's client area, so the window holds them directly.
std::string Facts(const ObjectDefinition& window) {
    std::ostringstream out;
    WriteObject(out, "window", window);
    for (const auto& control : window.children) {
        if (!control.children.empty())
            throw DefinitionError(Where(control.children.front()) + " lies inside " + control.name +
                                  ", not in the window");
        WriteObject(out, "control", control);
    }
    out << "room\tleft\t" << World::LeftRoom << "\nroom\tright\t" << World::RightRoom << '\n';
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_facts DEFINITION OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "window_facts: cannot read " << argv[1] << '\n';
        return 1;
    }
    std::stringstream definition;
    definition << in.rdbuf();
    std::string facts;
    try {
        facts = Facts(ParseFormDefinition(definition.str()));
    } catch (const DefinitionError& error) {
        std::cerr << "window_facts: " << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << facts;
    out.close();
    if (!out) {
        std::cerr << "window_facts: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
