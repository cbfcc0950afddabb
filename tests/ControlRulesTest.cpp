/*
 * Drives real widgets in a bare window, by simulated mouse and keys and by direct property calls,
 * and checks when OnClick fires relative to the change of state. The window's handlers append to
 * one log, so comparing the whole log fixes how many handlers ran, in what order and what state
 * each one saw. The user-input cases need a shown, active window because keyboard focus depends on
 * it, while several program-change cases work on a window that is never shown. The last cases
 * cover properties read back, visibility and the freeing of child controls.
 */
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"
#include "vcl/TRadioButton.h"

#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A bare window with one control of each kind; every OnClick writes its name and the state its
// control shows at that moment into the log.
struct Window : TForm {
    // Each control gets the window as its parent, which is what frees it. The shared parent also
    // puts the two radio buttons in one exclusive group.
    TCheckBox* box = new TCheckBox(this);
    TRadioButton* left = new TRadioButton(this);
    TRadioButton* right = new TRadioButton(this);
    TButton* button = new TButton(this);
    TEdit* edit = new TEdit(this);
    TImage* image = new TImage(this);
    std::vector<std::string> log;

    Window() {
        // The state is read inside the handler, so an entry such as "box checked" shows that the
        // box had already changed when OnClick ran.
        box->SetOnClick([this](QObject*) { Record("box", box->Checked()); });
        left->SetOnClick([this](QObject*) { Record("left", left->Checked()); });
        right->SetOnClick([this](QObject*) { Record("right", right->Checked()); });
        box->move(0, 0);
        // The right button stands below the left one, which lets the Down and Up keys move between
        // them.
        left->move(0, 30);
        right->move(0, 60);
        button->move(0, 90);
        edit->move(0, 120);
        resize(200, 200);
    }

    void Record(const std::string& name, bool checked) {
        log.push_back(name + (checked ? " checked" : " clear"));
    }
};

using Log = std::vector<std::string>;

// The same rule holds whichever way the user changes a control.
enum class Input { MouseClick, SpaceKey };

// The key path focuses the control first, so the window must be active by then; SetUp sees to
// that.
void Use(QAbstractButton* control, Input input) {
    if (input == Input::MouseClick) {
        QTest::mouseClick(control, Qt::LeftButton);
    } else {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
    }
}

class UserInput : public testing::TestWithParam<Input> {
protected:
    // A failed assertion here is fatal and keeps the test body from running on a window that
    // cannot take focus.
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Built anew for every test, so the log starts empty.
    Window window;
};

TEST_P(UserInput, CheckBoxTogglesFirstThenFiresOnEveryChange) {
    Use(window.box, GetParam());
    EXPECT_TRUE(window.box->Checked());
    Use(window.box, GetParam());
    EXPECT_FALSE(window.box->Checked());
    EXPECT_EQ(window.log, (Log{"box checked", "box clear"}));
}

TEST_P(UserInput, RadioButtonFiresOnlyWhenItBecomesSelected) {
    Use(window.left, GetParam());
    Use(window.left, GetParam());
    EXPECT_TRUE(window.left->Checked());
    // The second use of an already selected button leaves no entry.
    EXPECT_EQ(window.log, (Log{"left checked"}));

    Use(window.right, GetParam());
    EXPECT_TRUE(window.right->Checked());
    EXPECT_FALSE(window.left->Checked());
    // Clearing the left button by selecting the right one is silent: there is no "left clear"
    // between the two entries.
    EXPECT_EQ(window.log, (Log{"left checked", "right checked"}));
}

TEST_P(UserInput, PushButtonFiresOncePerPress) {
    int presses = 0;
    // The handler holds a reference to a local while the window belongs to the fixture and
    // outlives it, so nothing may press the button after the body returns.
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

// As in any group of radio buttons: with none selected the arrow keys move the focus, with one
// selected they move the selection.
TEST_F(UserInput, ArrowKeysMoveTheSelectionAndFireOnlyWhenAButtonBecomesSelected) {
    window.left->setFocus();
    QTest::keyClick(window.left, Qt::Key_Down);
    EXPECT_TRUE(window.right->hasFocus());
    EXPECT_TRUE(window.log.empty());
    QTest::keyClick(window.right, Qt::Key_Space);
    // Now that a button is selected, Up takes the selection along with the focus, and the log
    // gains "left checked".
    QTest::keyClick(window.right, Qt::Key_Up);
    EXPECT_TRUE(window.left->hasFocus());
    EXPECT_TRUE(window.left->Checked());
    EXPECT_FALSE(window.right->Checked());
    // Space on the selected button adds nothing, which is why three entries are expected at the
    // end and not four.
    QTest::keyClick(window.left, Qt::Key_Space);
    QTest::keyClick(window.left, Qt::Key_Down);
    EXPECT_TRUE(window.right->Checked());
    EXPECT_EQ(window.log, (Log{"right checked", "left checked", "right checked"}));
}

// Four assignments give two entries: the first false and the second true repeat the current state.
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
    // Shown because the last step is a real mouse click.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.right->SetChecked(true);
    window.log.clear();

    // Qt's own setChecked(false) leaves the selected button of an exclusive group selected, so
    // plain forwarding to it would fail here.
    window.right->SetChecked(false);

    EXPECT_FALSE(window.right->Checked());
    EXPECT_FALSE(window.left->Checked());
    EXPECT_TRUE(window.log.empty());
    // Once cleared, a click selects it again.
    QTest::mouseClick(window.right, Qt::LeftButton);
    EXPECT_EQ(window.log, (Log{"right checked"}));
}

TEST(ProgramChange, FiredHandlerRunsInsideTheAssignment) {
    Window window;
    window.button->SetOnClick([&](QObject*) {
        window.log.push_back("before");
        // The entry for the box must land between "before" and "between": its handler has finished
        // by the time SetChecked returns, and is not queued for later.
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
    // Visible() tells what was asked of the control, not whether it is on screen; isVisible()
    // would be false here.
    EXPECT_TRUE(window.image->Visible());
    window.image->SetVisible(false);
    EXPECT_FALSE(window.image->Visible());
    window.image->SetVisible(true);
    EXPECT_TRUE(window.image->Visible());

    // Lies beyond the 200 pixel wide window on purpose of the check: positions are kept as given,
    // not clamped.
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
    EXPECT_FALSE(window.image->isVisible());
    // Shows that the window did reveal its other children, so the hidden image is no accident.
    EXPECT_TRUE(window.box->isVisible());
}

TEST(Ownership, TheWindowFreesItsControls) {
    auto window = std::make_unique<Window>();
    // A QPointer turns null when its object is destroyed, so it can be asked after the window is
    // gone. The picture has to go along with its image.
    QPointer<TCheckBox> box = window->box;
    QPointer<TPicture> picture = window->image->Picture();
    window.reset();
    EXPECT_TRUE(box.isNull());
    EXPECT_TRUE(picture.isNull());
}

} // namespace
