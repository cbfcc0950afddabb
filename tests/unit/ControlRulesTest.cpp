// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "QtPrinters.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"
#include "vcl/TRadioButton.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A bare window with one control of each kind; every OnClick writes its name and the state its
// control shows at that moment into the log.
struct Window : TForm {
    // The controls are children of the window, which deletes them; nothing here may delete them as
    // well.
    TCheckBox* box = new TCheckBox(this);
    TRadioButton* left = new TRadioButton(this);
    TRadioButton* right = new TRadioButton(this);
    TButton* button = new TButton(this);
    TEdit* edit = new TEdit(this);
    TImage* image = new TImage(this);
    std::vector<std::string> log;

    // The push button gets no handler here, so a test that presses it sets its own and the log
    // holds nothing of the button by default.
    Window() {
        box->SetOnClick([this](QObject*) { Record("box", box->Checked()); });
        left->SetOnClick([this](QObject*) { Record("left", left->Checked()); });
        right->SetOnClick([this](QObject*) { Record("right", right->Checked()); });
        // The controls stand in rows 30 apart; ArrowKeys puts its third choice at 150, below the
        // text box at 120.
        left->SetTop(30);
        right->SetTop(60);
        button->SetTop(90);
        edit->SetTop(120);
        SetWidth(200);
        SetHeight(200);
    }

    // The handlers read the state as they run, so an entry such as "box checked" also proves that
    // the state had changed before OnClick fired.
    void Record(const std::string& name, bool checked) {
        log.push_back(name + (checked ? " checked" : " clear"));
    }
};

using Log = std::vector<std::string>;

// The same rule holds whichever way the user changes a control.
enum class Input { MouseClick, SpaceKey };

void Use(QAbstractButton* control, Input input) {
    if (input == Input::MouseClick) {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        // Space acts on the control that has the focus, so the focus goes there first, as it would
        // for a user.
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
    }
}

// A new window, shown and active, for each case.
template <class Param> class ShownWindow : public testing::TestWithParam<Param> {
protected:
    // A widget gets the keyboard focus only in an active window, so the body must not start before
    // that. A failed ASSERT here makes GoogleTest skip the body.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // GoogleTest builds a new fixture for each case, so each starts with clear controls and an
    // empty log.
    Window window;
};

// A TEST_P on this fixture runs once with the mouse and once with Space. A TEST_F on it runs once
// and must not call GetParam, which has no value there.
class UserInput : public ShownWindow<Input> {};

TEST_P(UserInput, CheckBoxTogglesFirstThenFiresOnEveryChange) {
    Use(window.box, GetParam());
    EXPECT_TRUE(window.box->Checked());
    Use(window.box, GetParam());
    EXPECT_FALSE(window.box->Checked());
    EXPECT_EQ(window.log, (Log{"box checked", "box clear"}));
}

// The second use of the selected choice adds no entry. Selecting the right one clears the left
// one, yet no "left clear" appears: losing the selection fires nothing.
TEST_P(UserInput, RadioButtonFiresOnlyWhenItBecomesSelected) {
    Use(window.left, GetParam());
    Use(window.left, GetParam());
    EXPECT_TRUE(window.left->Checked());
    EXPECT_EQ(window.log, (Log{"left checked"}));

    Use(window.right, GetParam());
    EXPECT_TRUE(window.right->Checked());
    EXPECT_FALSE(window.left->Checked());
    EXPECT_EQ(window.log, (Log{"left checked", "right checked"}));
}

// The handler must be given the very button that was pressed as its sender.
TEST_P(UserInput, PushButtonFiresOncePerPress) {
    int presses = 0;
    window.button->SetOnClick([&](QObject* sender) {
        EXPECT_EQ(sender, window.button);
        ++presses;
    });
    Use(window.button, GetParam());
    Use(window.button, GetParam());
    EXPECT_EQ(presses, 2);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndKey, UserInput,
                         testing::Values(Input::MouseClick, Input::SpaceKey),
                         [](const testing::TestParamInfo<Input>& info) {
                             return info.param == Input::MouseClick ? "Mouse" : "Space";
                         });

// Down and Right move to the next choice in tab order and select it, as a click would, Up and
// Left to the previous one, round the group, also when none is selected yet. The window gains a
// third choice, after the other two, so that the next and the previous choice differ.
struct ArrowCase {
    const char* name;
    const char* selected; // "left", "right", "third" or "none" before the key
    const char* focused;
    Qt::Key key;
    const char* expected; // the choice that is focused and selected after it
    Log log;
};

class ArrowKeys : public ShownWindow<ArrowCase> {
protected:
    // The body runs before SetUp, so the third choice has its place and its handler by the time
    // the window is shown.
    ArrowKeys() {
        third->SetTop(150);
        third->SetOnClick([this](QObject*) { window.Record("third", third->Checked()); });
    }

    // "none" gives null, which the test takes as nothing to select beforehand; the focused and
    // expected names must be real choices.
    TRadioButton* Choice(const std::string& name) {
        return name == "left"    ? window.left
               : name == "right" ? window.right
               : name == "third" ? third
                                 : nullptr;
    }

    // Built after the base class's window, which it needs as its parent and which frees it.
    TRadioButton* third = new TRadioButton(&window);
};

TEST_P(ArrowKeys, MoveAlongTheChoicesAndSelect) {
    const ArrowCase& row = GetParam();
    if (TRadioButton* selected = Choice(row.selected))
        selected->SetChecked(true);
    // Selecting the starting choice has fired its own OnClick; without this the log would hold
    // more than the key's effect.
    window.log.clear();
    Choice(row.focused)->setFocus();

    QTest::keyClick(Choice(row.focused), row.key);

    TRadioButton* expected = Choice(row.expected);
    EXPECT_TRUE(expected->hasFocus());
    // Checks all three, so a choice that stayed selected beside the expected one fails too.
    for (const char* choice : {"left", "right", "third"})
        EXPECT_EQ(Choice(choice)->Checked(), Choice(choice) == expected) << choice;
    EXPECT_EQ(window.log, row.log);
}

// In the last row the focus is on the left choice while the right one is selected. Down moves the
// focus to the right one, which is selected already, so the log stays empty.
INSTANTIATE_TEST_SUITE_P(
    RoomChoice, ArrowKeys,
    testing::Values(
        ArrowCase{"DownToTheNext", "left", "left", Qt::Key_Down, "right", {"right checked"}},
        ArrowCase{"RightToTheNext", "left", "left", Qt::Key_Right, "right", {"right checked"}},
        ArrowCase{"UpToThePrevious", "right", "right", Qt::Key_Up, "left", {"left checked"}},
        ArrowCase{"LeftToThePrevious", "right", "right", Qt::Key_Left, "left", {"left checked"}},
        ArrowCase{"UpRoundToTheLast", "left", "left", Qt::Key_Up, "third", {"third checked"}},
        ArrowCase{"LeftRoundToTheLast", "left", "left", Qt::Key_Left, "third", {"third checked"}},
        ArrowCase{"DownRoundToTheFirst", "third", "third", Qt::Key_Down, "left", {"left checked"}},
        ArrowCase{
            "RightRoundToTheFirst", "third", "third", Qt::Key_Right, "left", {"left checked"}},
        ArrowCase{"DownWithNoneSelected", "none", "left", Qt::Key_Down, "right", {"right checked"}},
        ArrowCase{"UpWithNoneSelected", "none", "right", Qt::Key_Up, "left", {"left checked"}},
        ArrowCase{"OntoTheSelectedOneFiresNothing", "right", "left", Qt::Key_Down, "right", {}}),
    ByRowName());

// Enter and the keypad's Enter press a focused push button as Space does; no button is the
// window's default, so on any other control Enter does nothing.
struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
};

class EnterKey : public ShownWindow<EnterCase> {};

TEST_P(EnterKey, PressesOnlyTheFocusedPushButton) {
    const auto [name, key, modifier] = GetParam();
    int presses = 0;
    window.button->SetOnClick([&](QObject*) { ++presses; });
    // The controls are of different classes, so the list has to name their common base, QWidget.
    for (QWidget* control : std::initializer_list<QWidget*>{window.box, window.left, window.edit}) {
        control->setFocus();
        QTest::keyClick(control, key, modifier);
    }
    EXPECT_EQ(presses, 0);
    // An empty log shows that Enter neither toggled the check box nor selected the radio button.
    EXPECT_TRUE(window.log.empty());

    window.button->setFocus();
    QTest::keyClick(window.button, key, modifier);
    EXPECT_EQ(presses, 1);
}

// Qt gives the keypad's Enter a key code of its own and marks it with KeypadModifier, so both keys
// need a row.
INSTANTIATE_TEST_SUITE_P(
    ReturnAndKeypad, EnterKey,
    testing::Values(EnterCase{"Return", Qt::Key_Return, Qt::NoModifier},
                    EnterCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
    [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

// A check box or radio button answers a click anywhere in its rectangle, not only on its box and
// caption.
TEST_F(UserInput, AClickRightOfTheCaptionTogglesAndSelects) {
    window.box->SetWidth(200);
    window.box->SetHeight(33);
    // The check box is now 33 high, so the radio button moves down from 30 to 40 to stay clear of
    // it.
    window.left->SetTop(40);
    window.left->SetWidth(200);
    window.left->SetHeight(33);
    // Near the bottom right corner of a 200 by 33 control, whose last point is (199, 32), and far
    // from the box and caption at its left.
    const QPoint farRight(195, 28);
    QTest::mouseClick(window.box, Qt::LeftButton, {}, farRight);
    QTest::mouseClick(window.left, Qt::LeftButton, {}, farRight);
    EXPECT_TRUE(window.box->Checked());
    EXPECT_TRUE(window.left->Checked());
    EXPECT_EQ(window.log, (Log{"box checked", "left checked"}));
}

// Tab goes by TabOrder, lowest first, from the moment a number is set, on a window already shown.
TEST_F(UserInput, TabFollowsTheTabOrderWheneverItIsSet) {
    // Gives the focus to a control, presses Tab there and returns whichever control has the focus
    // afterwards.
    const auto afterTab = [](QWidget* from) {
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    window.button->SetTabOrder(0);
    window.box->SetTabOrder(1);
    window.edit->SetTabOrder(2);
    EXPECT_EQ(afterTab(window.button), window.box);
    EXPECT_EQ(afterTab(window.box), window.edit);

    // The order is now button 0, text box 2, check box 3. The gap at 1 does not matter, and Tab
    // from the button passes over to the text box.
    window.box->SetTabOrder(3);
    EXPECT_EQ(window.box->TabOrder(), 3);
    EXPECT_EQ(afterTab(window.button), window.edit);
    EXPECT_EQ(afterTab(window.edit), window.box);
}

// The box starts clear, so the first and third assignments change nothing: four calls, two
// entries. The window is not shown, so firing does not depend on that.
TEST(ProgramChange, CheckBoxFiresOnlyWhenTheStateChanges) {
    Window window;
    window.box->SetChecked(false);
    window.box->SetChecked(true);
    window.box->SetChecked(true);
    window.box->SetChecked(false);
    EXPECT_EQ(window.log, (Log{"box checked", "box clear"}));
}

TEST(ProgramChange, RadioButtonFiresWhenSelectedAndClearsTheOthersSilently) {
    Window window;
    window.left->SetChecked(true);
    window.left->SetChecked(true);
    window.right->SetChecked(true);
    EXPECT_FALSE(window.left->Checked());
    EXPECT_EQ(window.log, (Log{"left checked", "right checked"}));
}

TEST(ProgramChange, ClearingTheSelectedRadioButtonClearsItAndFiresNothing) {
    Window window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.right->SetChecked(true);
    window.log.clear();

    // Qt's own setChecked(false) leaves the checked button of an auto-exclusive group checked, so
    // SetChecked must do more than pass the call on.
    window.right->SetChecked(false);

    EXPECT_FALSE(window.right->Checked());
    EXPECT_FALSE(window.left->Checked());
    EXPECT_TRUE(window.log.empty());
    // Once cleared, a click selects it again.
    QTest::mouseClick(window.right, Qt::LeftButton);
    EXPECT_EQ(window.log, (Log{"right checked"}));
}

// OnClick is called directly, not queued: "box checked" falls between "before" and "between". A
// queued call would put both entries after "after".
TEST(ProgramChange, FiredHandlerRunsInsideTheAssignment) {
    Window window;
    window.button->SetOnClick([&](QObject*) {
        window.log.push_back("before");
        window.box->SetChecked(true);
        window.log.push_back("between");
        window.left->SetChecked(true);
        window.log.push_back("after");
    });
    window.button->click();
    EXPECT_EQ(window.log, (Log{"before", "box checked", "between", "left checked", "after"}));
}

TEST(Properties, ReadBackWhatWasSetBeforeTheWindowIsShown) {
    Window window;
    ASSERT_FALSE(window.isVisible());
    // Visible gives the control's own setting. Qt's isVisible would be false here, because the
    // window is not shown yet.
    EXPECT_TRUE(window.image->Visible());
    window.image->SetVisible(false);
    EXPECT_FALSE(window.image->Visible());
    window.image->SetVisible(true);
    EXPECT_TRUE(window.image->Visible());

    window.image->SetLeft(300);
    window.image->SetTop(88);
    window.image->SetWidth(65);
    window.image->SetHeight(57);
    EXPECT_EQ(window.image->geometry(), QRect(300, 88, 65, 57));
    EXPECT_EQ(window.image->Left(), 300);
    EXPECT_EQ(window.image->Top(), 88);
    EXPECT_EQ(window.image->Width(), 65);
    EXPECT_EQ(window.image->Height(), 57);

    window.edit->SetText("clean-");
    EXPECT_EQ(window.edit->Text(), "clean-");
    window.box->SetCaption("LAshghal");
    EXPECT_EQ(window.box->Caption(), "LAshghal");
}

TEST(Properties, HiddenControlStaysHiddenWhenTheWindowIsShown) {
    Window window;
    window.image->SetVisible(false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Showing a window shows its children except those hidden explicitly, so the setting made
    // beforehand must reach Qt as an explicit hide. The check box, left alone, appears with the
    // window.
    EXPECT_FALSE(window.image->isVisible());
    EXPECT_TRUE(window.box->isVisible());
}

TEST(Ownership, TheWindowFreesItsControls) {
    auto window = std::make_unique<Window>();
    // A QPointer turns null when its object is destroyed, so it can be asked safely afterwards
    // where a plain pointer would dangle. The picture goes with its image, which goes with the
    // window.
    QPointer<TCheckBox> box = window->box;
    QPointer<TPicture> picture = window->image->Picture();
    window.reset();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(picture.isNull());
}

} // namespace
