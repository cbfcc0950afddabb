// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string_view>

// The layer's names for what the program's code handles: texts, lists of texts, and the objects
// that fire events. On the desktop they are Qt's own.
using String = QString;
using StringList = QStringList;
using TObject = QObject;
inline constexpr Qt::SplitBehaviorFlags SkipEmptyParts = Qt::SkipEmptyParts;

inline String ToString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// What the definition reader names an object, such as "Button1".
inline void NameObject(TObject& object, std::string_view name) {
    object.setObjectName(ToString(name));
}
