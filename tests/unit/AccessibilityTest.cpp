// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "CleaningRuns.h"
#include "ShownForm.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>
#include <vector>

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

// The text box is read as a whole: one run of plain text over all of it, where Qt gives a run that
// ends where it begins and a screen reader that joins them leaves the last character out; and when
// it is empty its description says so.
TEST_F(ScreenReader, ReadsTheTextBoxAsOneRunAndHearsWhenItIsEmpty) {
    QAccessibleInterface* box = Accessible(form->Edit1);
    EXPECT_EQ(box->text(QAccessible::Description), "empty");
    Click(form->RadioButton1);
    Click(form->CheckBox1);
    Click(form->CheckBox2);
    Click(form->Button1);
    QAccessibleTextInterface* text = box->textInterface();
    ASSERT_EQ(text->text(0, text->characterCount()), "clean-Right-clean-");
    EXPECT_EQ(box->text(QAccessible::Description), "");
    for (int offset : {0, 7, 17}) {
        int start = -1, end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), "") << "at " << offset;
        EXPECT_EQ(start, 0) << "at " << offset;
        EXPECT_EQ(end, 18) << "at " << offset;
    }
}

// What "clean" did and where the vacuum stands is said through the focused control, which keeps it
// as its description until the focus leaves it; the text box shows the log as ever.
TEST_F(ScreenReader, HearsWhatCleanDidWithoutTheFocusMoving) {
    const auto description = [](QWidget* control) {
        return Accessible(control)->text(QAccessible::Description).toStdString();
    };
    const struct {
        std::vector<QWidget*> setUp;
        const char* said;
    } runs[] = {
        {{form->RadioButton1, form->CheckBox1, form->CheckBox2},
         "clean, Right, clean. The vacuum is in the right room."},
        {{form->CheckBox1, form->CheckBox1}, "Left, Clean. The vacuum is in the left room."},
        {{}, "Nothing to clean. The vacuum is in the left room."},
    };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& run : runs) {
        for (QWidget* control : run.setUp)
            Click(control);
        Click(form->Button1);
        EXPECT_EQ(QApplication::focusWidget(), form->Button1);
        EXPECT_EQ(description(form->Button1), run.said);
    }
    EXPECT_EQ(form->Edit1->Text(), "");
    form->Button2->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), form->Button2);
    EXPECT_EQ(description(form->Button1), "") << "once the focus has left it";
}

// "start" clears the choices, so that no room choice tells where the vacuum is; it says that it
// did, and where the vacuum is, through its own description, as "clean" does.
TEST_F(ScreenReader, HearsWhatStartDidAndWhereTheVacuumIs) {
    const auto description = [](QWidget* control) {
        return Accessible(control)->text(QAccessible::Description).toStdString();
    };
    const struct {
        const char* what;
        std::vector<QWidget*> setUp;
        const char* said;
    } presses[] = {
        {"as the window opens", {}, "Choices cleared. The vacuum is in the right room."},
        {"with Leftroom chosen and a mark",
         {form->RadioButton1, form->CheckBox1},
         "Choices cleared. The vacuum is in the left room."},
        {"with Rightroom chosen",
         {form->RadioButton2},
         "Choices cleared. The vacuum is in the right room."},
        {"after clean moved the vacuum out of the chosen room",
         {form->RadioButton1, form->CheckBox2, form->Button1},
         "Choices cleared. The vacuum is in the right room."},
        {"after clean left the vacuum in the left room",
         {form->RadioButton1, form->Button1},
         "Choices cleared. The vacuum is in the left room."},
    };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const auto& press : presses) {
        for (QWidget* control : press.setUp)
            Click(control);
        Click(form->Button2);
        EXPECT_EQ(QApplication::focusWidget(), form->Button2) << press.what;
        EXPECT_EQ(description(form->Button2), press.said) << press.what;
        EXPECT_FALSE(form->RadioButton1->Checked() || form->RadioButton2->Checked()) << press.what;
    }
    form->Button1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(description(form->Button2), "") << "once the focus has left it";
}

// The text box selects its text as Tab or Shift+Tab reaches it, as Qt's does, though it does so
// only once a screen reader has been told of the focus (which the screen-reader walk hears); a
// click leaves the text unselected.
TEST_F(ScreenReader, TheTextBoxStillSelectsItsLogWhenTabReachesIt) {
    Click(form->RadioButton1);
    Click(form->CheckBox2);
    Click(form->Button1);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const struct {
        QWidget* from;
        Qt::Key key;
    } reaches[] = {{form->Button3, Qt::Key_Tab}, {form->Button2, Qt::Key_Backtab}};
    for (const auto& reach : reaches) {
        reach.from->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(reach.from, reach.key);
        ASSERT_EQ(QApplication::focusWidget(), form->Edit1);
        QApplication::processEvents();
        EXPECT_EQ(form->Edit1->selectedText(), "Right-clean-") << "by key " << reach.key;
    }
    form->Button3->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(form->Edit1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form->Edit1);
    EXPECT_FALSE(form->Edit1->hasSelectedText()) << "after a click";
}

} // namespace
