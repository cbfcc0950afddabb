// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Text.h"

#include <span>

class TForm;

// What a window class publishes to its definition: the fields the reader fills with the controls
// of their names, and the handlers it binds events to by name. The build writes these tables from
// the class's declaration (see vcl_publish in vcl/CMakeLists.txt), so that they cannot drift from
// it.
struct PublishedField {
    const char* name;
    const char* typeName;
    // Stores the control in the field; false when it is not of the field's type.
    bool (*fill)(TForm& form, TObject* control);
    TObject* (*read)(const TForm& form);
};

struct PublishedHandler {
    const char* name;
    void (*call)(TForm& form, TObject* sender);
};

struct PublishedClass {
    const char* name;
    std::span<const PublishedField> fields;
    std::span<const PublishedHandler> handlers;

    const PublishedField* FindField(std::string_view fieldName) const {
        for (const PublishedField& field : fields)
            if (field.name == fieldName)
                return &field;
        return nullptr;
    }
    const PublishedHandler* FindHandler(std::string_view handlerName) const {
        for (const PublishedHandler& handler : handlers)
            if (handler.name == handlerName)
                return &handler;
        return nullptr;
    }
};

// Opens the public section of a window class that its definition reaches by name, as in
//     class TForm1 : public TForm {
//         VCL_PUBLISHED
//
//         TButton* Button1 = nullptr;
//         void Button1Click(TObject* Sender);
//
//     public:
//         ...
// Each line of the section, up to the next access specifier, declares a control field or a
// handler; the build reads them.
#define VCL_PUBLISHED                                                                              \
public:                                                                                            \
    static const PublishedClass publishedClass;                                                    \
    const PublishedClass& Published() const override {                                             \
        return publishedClass;                                                                     \
    }                                                                                              \
                                                                                                   \
public:
