// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"
#include "world/WorldState.h"

#include <gtest/gtest.h>

using namespace World;

namespace {

// Checks what the window's room choices, rubbish marks and start button do to the vacuum, the
// rubbish and the text, from a new window to one that a run has changed. Apart from this first
// test, which reads a window never shown, each test opens its own with ShownForm, clicks the real
// controls and reads the outcome back through the form. No state passes between tests, but within
// one the order of clicks matters, as a click on a mark toggles it.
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
    // ShownForm returns null if the window is not exposed in time, and the clicks below would then
    // dereference it.
    ASSERT_TRUE(form);
    Click(form->CheckBox1);
    EXPECT_TRUE(LeftRubbish(*form));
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
    Click(form->RadioButton1);
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
    Click(form->RadioButton2);
    EXPECT_EQ(VacuumPosition(*form), RightRoom);
    EXPECT_FALSE(form->RadioButton1->Checked());
    // Back to the first choice, so that clearing is checked in both directions.
    Click(form->RadioButton1);
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
    EXPECT_FALSE(form->RadioButton2->Checked());
}

// A mark that a run left checked while it cleaned that room's rubbish: unticking it keeps the
// rubbish hidden, for a mark's handler shows what the mark says, and ticking it shows the rubbish.
struct StillCheckedMark {
    const char* name;
    // Pointers to members, because the rows are made before any form exists; the test applies them
    // to its own window.
    TCheckBox* TForm1::*mark;
    TRadioButton* TForm1::*room; // the choice that puts the vacuum in the mark's room
    bool (*rubbish)(const TForm1&);
};

class MarkLeftCheckedByARun : public testing::TestWithParam<StillCheckedMark> {};

TEST_P(MarkLeftCheckedByARun, ClearsFirstThenShowsTheRubbishAgain) {
    const StillCheckedMark& row = GetParam();
    auto form = ShownForm();
    ASSERT_TRUE(form);
    TCheckBox* mark = (*form).*row.mark;
    Click((*form).*row.room);
    Click(mark);
    Click(form->Button1);
    // Both conditions must hold before the rest means anything: the run hid the rubbish and yet
    // left the mark checked.
    ASSERT_FALSE(row.rubbish(*form));
    ASSERT_TRUE(mark->Checked());

    // The first click can only untick the mark, so the rubbish takes a second one to come back.
    Click(mark);
    EXPECT_FALSE(mark->Checked());
    EXPECT_FALSE(row.rubbish(*form));
    Click(mark);
    EXPECT_TRUE(row.rubbish(*form));
}

INSTANTIATE_TEST_SUITE_P(BothMarks, MarkLeftCheckedByARun,
                         testing::Values(StillCheckedMark{"LAshghal", &TForm1::CheckBox1,
                                                          &TForm1::RadioButton1, LeftRubbish},
                                         StillCheckedMark{"RAshghal", &TForm1::CheckBox2,
                                                          &TForm1::RadioButton2, RightRubbish}),
                         ByRowName());

TEST(AfterARun, TheSelectedChoiceNoLongerMovesTheVacuumBack) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    Click(form->RadioButton1);
    Click(form->CheckBox2);
    Click(form->Button1);
    ASSERT_EQ(VacuumPosition(*form), RightRoom);

    // This choice is still the selected one, so the click changes no state and the vacuum stays
    // where the run took it.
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
    Click(form->RadioButton1);
    // Gives the text box something to lose, so that the check below can tell kept text from text
    // that was never there.
    form->Edit1->SetText("clean-");

    Click(form->Button2);

    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->CheckBox2->Checked());
    EXPECT_FALSE(form->RadioButton1->Checked());
    EXPECT_FALSE(form->RadioButton2->Checked());
    EXPECT_FALSE(LeftRubbish(*form));
    EXPECT_FALSE(RightRubbish(*form));
    // A new window has the vacuum on the right, so finding it on the left shows that the button
    // did not put it back.
    EXPECT_EQ(VacuumPosition(*form), LeftRoom);
    EXPECT_EQ(form->Edit1->Text(), "clean-");

    // The cleared choice can be selected again at once.
    Click(form->RadioButton1);
    EXPECT_TRUE(form->RadioButton1->Checked());
}

TEST(Start, WithNothingSetChangesNothing) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    Click(form->Button2);
    // The same state that FormCreate's test expects of a new window, text aside.
    EXPECT_EQ(VacuumPosition(*form), RightRoom);
    EXPECT_FALSE(LeftRubbish(*form));
    EXPECT_FALSE(RightRubbish(*form));
    EXPECT_FALSE(form->RadioButton1->Checked() || form->RadioButton2->Checked());
    EXPECT_FALSE(form->CheckBox1->Checked() || form->CheckBox2->Checked());
}

} // namespace
