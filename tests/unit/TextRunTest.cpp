// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TextRun.h"

#include <gtest/gtest.h>

namespace {

// The runs a screen reader is given for an 18-character text: the empty runs of no attributes that
// Qt's text box gives become the whole text, and every other run, which Qt's box never gives but
// another text may, stands as it is.
TEST(MendTextRun, MendsOnlyTheEmptyRunsOfNoAttributes) {
    const struct {
        const char* what;
        const char* attributes;
        TextRun given;
        int characterCount;
        TextRun mended;
    } runs[] = {
        {"Qt's run at the first character", "", {0, 0}, 18, {0, 18}},
        {"Qt's run at a middle character", "", {7, 7}, 18, {0, 18}},
        {"Qt's run at the last character", "", {17, 17}, 18, {0, 18}},
        {"Qt's run past the end", "", {18, 18}, 18, {0, 18}},
        {"a run of no attributes ending before it begins", "", {9, 4}, 18, {0, 18}},
        {"an empty box", "", {0, 0}, 0, {0, 0}},
        {"a run of no attributes over the whole text", "", {0, 18}, 18, {0, 18}},
        {"a run of no attributes over a part", "", {3, 7}, 18, {3, 7}},
        {"a run of no attributes over one character", "", {17, 18}, 18, {17, 18}},
        {"an empty run with attributes", "font-weight:bold;", {4, 4}, 18, {4, 4}},
        {"a run with attributes over a part", "font-weight:bold;", {2, 9}, 18, {2, 9}},
        {"a run with attributes over the whole text", "font-style:italic;", {0, 18}, 18, {0, 18}},
    };
    for (const auto& run : runs) {
        const TextRun mended = MendTextRun(run.attributes, run.given, run.characterCount);
        EXPECT_EQ(mended.start, run.mended.start) << run.what;
        EXPECT_EQ(mended.end, run.mended.end) << run.what;
    }
}

} // namespace
