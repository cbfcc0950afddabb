// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"
#include "world/WorldState.h"

#include <gtest/gtest.h>

using namespace World;

namespace {

// The window is never shown here, so these values come from its construction alone.
TEST(FormCreate, StartsWithTheVacuumRightAndEverythingClear) {
    TForm1 form;
    EXPECT_EQ(VacuumPosition(form), RightRoom);
    EXPECT_FALSE(LeftRubbish(form));
    EXPECT_FALSE(RightRubbish(form));
    EXPECT_FALSE(form.RadioButton1->Checked());
    EXPECT_FALSE(form.RadioButton2->Checked());
    EXPECT_FALSE(form.CheckBox1->Checked());
    EXPECT_FALSE(form.CheckBox2->Checked());
    EXPECT_EQ(form.Edit1->Text(), "");
}

TEST(RubbishMarks, EachMarkShowsAndHidesItsRoomsRubbish) {
    auto form = ShownForm();
    // Stops the test before an empty result is dereferenced; the other tests on a shown window do
    // the same.
    ASSERT_TRUE(form);
    Click(form->CheckBox1);
    EXPECT_TRUE(LeftRubbish(*form));
    // Checking the opposite room after the first click shows that a mark does not touch the other
    // room's rubbish.
    EXPECT_FALSE(RightRubbish(*form));
    Click(form->CheckBox2);
    EXPECT_TRUE(RightRubbish(*form));
    Click(form->CheckBox1);
    EXPECT_FALSE(LeftRubbish(*form));
    Click(form->CheckBox2);
    EXPECT_FALSE(RightRubbish(*form));
}

TEST(RoomChoice, SelectingARoomMovesTheVacuumAndClearsTheOtherChoice) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    // The vacuum starts in the right room, so the left one is chosen first; choosing the right one
    // first would prove no movement.
    Click(form->RadioButton1);
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
    Click(form->RadioButton2);
    EXPECT_EQ(VacuumPosition(*form), RightRoom);
    EXPECT_FALSE(form->RadioButton1->Checked());
    Click(form->RadioButton1);
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
    EXPECT_FALSE(form->RadioButton2->Checked());
}

TEST(AfterARun, AStillCheckedMarkClearsFirstThenShowsTheRubbishAgain) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    Click(form->CheckBox2);
    Click(form->Button1);
    ASSERT_FALSE(RightRubbish(*form));
    // The run hides the rubbish but leaves the mark checked, so the two now disagree.
    ASSERT_TRUE(form->CheckBox2->Checked());

    // This click merely clears the mark, and the rubbish, already hidden, stays hidden. It takes
    // the next click to check the mark and show it.
    Click(form->CheckBox2);
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(RightRubbish(*form));
    Click(form->CheckBox2);
    EXPECT_TRUE(RightRubbish(*form));
}

TEST(AfterARun, TheSelectedChoiceNoLongerMovesTheVacuumBack) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    Click(form->RadioButton1);
    Click(form->CheckBox2);
    Click(form->Button1);
    // The run ended in the right room although the left choice is still selected.
    ASSERT_EQ(VacuumPosition(*form), RightRoom);

    // Clicking a choice that is already selected fires no OnClick, so nothing moves the vacuum.
    Click(form->RadioButton1);
    EXPECT_EQ(VacuumPosition(*form), RightRoom);
    // Choosing the other room and then this one again brings it back.
    Click(form->RadioButton2);
    Click(form->RadioButton1);
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
}

TEST(Start, ClearsMarksAndChoiceHidesRubbishAndLeavesVacuumAndText) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    Click(form->CheckBox1);
    Click(form->CheckBox2);
    // Moves the vacuum away from its starting room; otherwise the later check could not tell "left
    // alone" from "put back to the start".
    Click(form->RadioButton1);
    form->Edit1->SetText("clean-");

    Click(form->Button2);

    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    // Both choices end up clear, a state the user cannot reach by clicking once one of them has
    // been selected.
    EXPECT_FALSE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->RadioButton2->Checked());
    EXPECT_FALSE(LeftRubbish(*form));
    EXPECT_FALSE(RightRubbish(*form));
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
    EXPECT_EQ(form->Edit1->Text(), "clean-");

    // The cleared choice can be selected again at once.
    Click(form->RadioButton1);
    // Looks at the choice and not at the vacuum, which was in the left room already.
    EXPECT_TRUE(form->RadioButton1->Checked());
}

// From a fresh window, where no mark or choice is set, the vacuum must stay on the right and no
// rubbish may appear.
TEST(Start, WithNothingSetChangesNothing) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    Click(form->Button2);
    EXPECT_EQ(VacuumPosition(*form), RightRoom);
    EXPECT_FALSE(LeftRubbish(*form));
    EXPECT_FALSE(RightRubbish(*form));
    EXPECT_FALSE(form->RadioButton1->Checked() || form->RadioButton2->Checked());
    EXPECT_FALSE(form->CheckBox1->Checked() || form->CheckBox2->Checked());
}

} // namespace
