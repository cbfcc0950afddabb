// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The layer's names for what the program's code handles: texts, lists of texts, and the objects
// that fire events. In the browser they are the layer's own, as small as the program needs; a
// text is UTF-8, as the browser's strings come from and go to it.
enum SplitBehavior { KeepEmptyParts, SkipEmptyParts };

class StringList;

class String {
public:
    String() = default;
    String(const char* text) : text_(text) {}
    String(std::string text) : text_(std::move(text)) {}

    bool isEmpty() const { return text_.empty(); }
    const std::string& toStdString() const { return text_; }
    StringList split(char16_t separator, SplitBehavior behavior = KeepEmptyParts) const;

    String& operator+=(const String& more) {
        text_ += more.text_;
        return *this;
    }
    friend String operator+(String left, const String& right) { return left += right; }
    friend bool operator==(const String&, const String&) = default;

private:
    std::string text_;
};

class StringList : public std::vector<String> {
public:
    using std::vector<String>::vector;

    bool isEmpty() const { return empty(); }
    String join(const String& separator) const;
};

// An object that a definition names, such as "Button1", and that fires events.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string_view name) {
        name_ = name;
        Renamed();
    }

protected:
    // What a control does when it is named, such as giving its element the name as its id.
    virtual void Renamed() {}

private:
    std::string name_;
};

inline String ToString(std::string_view utf8) {
    return String(std::string(utf8));
}

inline void NameObject(TObject& object, std::string_view name) {
    object.SetName(name);
}
