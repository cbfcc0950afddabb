// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Failed comparisons show Qt's texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name(QColor::HexArgb).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QRect& rect) {
    return out << rect.width() << 'x' << rect.height() << '+' << rect.x() << '+' << rect.y();
}

// Names each row of a table of cases by its own name field.
struct ByRowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
