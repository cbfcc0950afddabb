#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Failed comparisons show Qt's texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Names each row of a table of cases by its own name field.
struct ByRowName {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};
