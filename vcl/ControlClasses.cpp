// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/ControlClasses.h"

#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TImage.h"
#include "vcl/TRadioButton.h"

// A picture control is met as an image, with the name and description it carries; the others as
// the Qt controls they are.
const ControlClass* FindControlClass(const QString& className) {
    static const ControlClass classes[] = {
        {&TImage::staticMetaObject, QAccessible::Graphic},
        {&TButton::staticMetaObject, std::nullopt},
        {&TRadioButton::staticMetaObject, std::nullopt},
        {&TCheckBox::staticMetaObject, std::nullopt},
        {&TEdit::staticMetaObject, std::nullopt},
    };
    for (const ControlClass& control : classes)
        if (className == QLatin1StringView(control.meta->className()))
            return &control;
    return nullptr;
}
