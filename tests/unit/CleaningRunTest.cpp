// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "CleaningRuns.h"
#include "ShownForm.h"
#include "world/WorldState.h"

#include <gtest/gtest.h>

using namespace World;

namespace {

class CleaningRun : public testing::TestWithParam<CleaningRunRow> {};

TEST_P(CleaningRun, WritesItsLogAndLeavesBothRoomsClean) {
    const CleaningRunRow& run = GetParam();
    auto form = ShownForm();
    ASSERT_TRUE(form);
    // Marks and room choice that disagree with the world, to show the run never touches them.
    form->RadioButton1->SetChecked(true);
    form->CheckBox2->SetChecked(true);
    SetVacuumPosition(*form, run.start);
    SetLeftRubbish(*form, run.leftRubbish);
    SetRightRubbish(*form, run.rightRubbish);

    Click(form->Button1);

    EXPECT_EQ(form->Edit1->Text(), run.log);
    EXPECT_EQ(VacuumPosition(*form), run.end);
    EXPECT_FALSE(LeftRubbish(*form));
    EXPECT_FALSE(RightRubbish(*form));
    EXPECT_TRUE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->RadioButton2->Checked());
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->CheckBox2->Checked());

    // Nothing is left to clean: a second press writes the empty text and does not move.
    Click(form->Button1);
    EXPECT_EQ(form->Edit1->Text(), "");
    EXPECT_EQ(VacuumPosition(*form), run.end);
}

// The runs of tests/data/cleaning_runs.txt.
INSTANTIATE_TEST_SUITE_P(EveryStartingState, CleaningRun, testing::ValuesIn(CleaningRuns()),
                         ByRowName());

struct TypedText {
    const char* name;
    bool rubbish; // in the right room, where the vacuum starts
};

class TypedTextInTheBox : public testing::TestWithParam<TypedText> {};

TEST_P(TypedTextInTheBox, IsReplacedByTheLog) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    QTest::keyClicks(form->Edit1, "typed by hand");
    ASSERT_EQ(form->Edit1->Text(), "typed by hand");
    SetRightRubbish(*form, GetParam().rubbish);

    Click(form->Button1);

    EXPECT_EQ(form->Edit1->Text(), LogOf(RightRoom, false, GetParam().rubbish));
}

INSTANTIATE_TEST_SUITE_P(Runs, TypedTextInTheBox,
                         testing::Values(TypedText{"ReplacedByALog", true},
                                         TypedText{"ErasedByAnEmptyLog", false}),
                         ByRowName());

} // namespace
