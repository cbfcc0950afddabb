// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "CleaningRuns.h"
#include "ShownForm.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace {

QAccessibleInterface* Accessible(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}

std::string Name(QObject* control) {
    return Accessible(control)->text(QAccessible::Name).toStdString();
}

// What a screen reader reads through the toolkit's accessibility interface. (The offscreen
// platform carries no events to a screen reader; the names and states are what it would read.)
class ScreenReader : public testing::Test {
protected:
    void SetUp() override {
        form = ShownForm();
        ASSERT_TRUE(form);
    }

    std::unique_ptr<TForm1> form;
};

TEST_F(ScreenReader, MeetsTheWindowAsAWindowNamedByItsCaption) {
    EXPECT_EQ(Accessible(form.get())->role(), QAccessible::Window);
    EXPECT_EQ(Name(form.get()), "sweeplet");
}

// A screen reader starts from the application, which is no control: Qt's own interface stands.
TEST_F(ScreenReader, MeetsTheApplicationAsAnApplication) {
    QAccessibleInterface* application = Accessible(qApp);
    ASSERT_TRUE(application);
    EXPECT_EQ(application->role(), QAccessible::Application);
    EXPECT_EQ(application->childCount(), 1) << "the window";
}

TEST_F(ScreenReader, ReadsButtonsAndChoicesByTheirCaptionsWithTheirState) {
    const struct {
        QAbstractButton* control;
        const char* name;
        QAccessible::Role role;
    } controls[] = {
        {form->Button1, "clean", QAccessible::Button},
        {form->Button2, "start", QAccessible::Button},
        {form->Button3, "exit", QAccessible::Button},
        {form->RadioButton1, "Leftroom", QAccessible::RadioButton},
        {form->RadioButton2, "Rightroom", QAccessible::RadioButton},
        {form->CheckBox1, "LAshghal", QAccessible::CheckBox},
        {form->CheckBox2, "RAshghal", QAccessible::CheckBox},
    };
    for (const auto& control : controls) {
        EXPECT_EQ(Name(control.control), control.name);
        EXPECT_EQ(Accessible(control.control)->role(), control.role) << control.name;
        EXPECT_FALSE(Accessible(control.control)->state().checked) << control.name;
    }
    Click(form->CheckBox1);
    Click(form->RadioButton2);
    EXPECT_TRUE(Accessible(form->CheckBox1)->state().checked);
    EXPECT_TRUE(Accessible(form->RadioButton2)->state().checked);
}

TEST_F(ScreenReader, ReadsTheLogWhenARunWritesIt) {
    QAccessibleInterface* box = Accessible(form->Edit1);
    EXPECT_EQ(box->role(), QAccessible::EditableText);
    EXPECT_EQ(Name(form->Edit1), "What the vacuum did");
    Click(form->CheckBox1);
    Click(form->Button1);

    EXPECT_EQ(box->textInterface()->text(0, box->textInterface()->characterCount()),
              LogOf(World::RightRoom, true, false));
}

TEST_F(ScreenReader, MeetsEachPictureAsAnImageNamedForWhatItShows) {
    const struct {
        TImage* picture;
        const char* name;
    } pictures[] = {
        {form->Image3, "Left room"},
        {form->Image1, "Right room"},
        {form->Image2, "Vacuum"},
        {form->Image4, "Rubbish in the left room"},
        {form->Image5, "Rubbish in the right room"},
    };
    for (const auto& picture : pictures) {
        EXPECT_EQ(Name(picture.picture), picture.name);
        EXPECT_EQ(Accessible(picture.picture)->role(), QAccessible::Graphic) << picture.name;
    }
}

TEST_F(ScreenReader, IsToldWhereTheVacuumStandsAndWhichRubbishShows) {
    const auto description = [&] {
        return Accessible(form->Image2)->text(QAccessible::Description).toStdString();
    };
    EXPECT_EQ(description(), "In the right room");
    EXPECT_TRUE(Accessible(form->Image4)->state().invisible);
    EXPECT_TRUE(Accessible(form->Image5)->state().invisible);

    Click(form->RadioButton1);
    Click(form->CheckBox2);
    EXPECT_EQ(description(), "In the left room");
    EXPECT_TRUE(Accessible(form->Image4)->state().invisible);
    EXPECT_FALSE(Accessible(form->Image5)->state().invisible);

    Click(form->Button1);
    EXPECT_EQ(description(), "In the right room");
    EXPECT_TRUE(Accessible(form->Image5)->state().invisible);
}

} // namespace
