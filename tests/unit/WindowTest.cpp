// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"
#include "world/WorldState.h"

#include <QApplication>
#include <QFontInfo>
#include <gtest/gtest.h>

using namespace World;

namespace {

struct Placement {
    const char* name;
    QRect geometry;
    const char* caption;
    bool visible;
};

TEST(Window, PlacesEveryControlAsDefined) {
    TForm1 form;
    const Placement placements[] = {
        {"Image3", {31, 72, 202, 201}, nullptr, true},
        {"Image1", {247, 72, 202, 201}, nullptr, true},
        {"Image2", {300, 88, 65, 57}, nullptr, true},
        {"Image4", {160, 208, 41, 33}, nullptr, false},
        {"Image5", {296, 208, 41, 33}, nullptr, false},
        {"Button1", {167, 400, 81, 33}, "clean", true},
        {"RadioButton1", {40, 288, 105, 33}, "Leftroom", true},
        {"RadioButton2", {288, 288, 113, 25}, "Rightroom", true},
        {"CheckBox1", {40, 344, 105, 33}, "LAshghal", true},
        {"CheckBox2", {288, 328, 97, 33}, "RAshghal", true},
        {"Button3", {48, 400, 75, 33}, "exit", true},
        {"Edit1", {40, 32, 121, 21}, nullptr, true},
        {"Button2", {288, 400, 75, 25}, "start", true},
    };
    const QList<QWidget*> created = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(created.size(), std::size(placements));
    for (size_t index = 0; index < std::size(placements); ++index) {
        const Placement& placement = placements[index];
        QWidget* control = created[qsizetype(index)];
        EXPECT_EQ(control->objectName(), placement.name) << "created in this order";
        EXPECT_EQ(control->geometry(), placement.geometry) << placement.name;
        EXPECT_EQ(!control->isHidden(), placement.visible) << placement.name;
        if (placement.caption) {
            EXPECT_EQ(control->property("Caption").toString(), placement.caption) << placement.name;
        }
    }
    EXPECT_EQ(form.Edit1->Text(), "");
    for (TButton* button : {form.Button1, form.Button2, form.Button3})
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << button->Caption().toStdString();
}

TEST(Window, HasItsCaptionPlaceSizeFontAndIcon) {
    TForm1 form;
    EXPECT_EQ(form.windowTitle(), "sweeplet");
    EXPECT_EQ(form.Left(), 221);
    EXPECT_EQ(form.Top(), 154);
    EXPECT_EQ(form.Width(), 475);
    EXPECT_EQ(form.Height(), 480);
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.font().families().value(0), "MS Sans Serif");
    EXPECT_EQ(form.Font()->Color(), Vcl::clWindowText);
    EXPECT_EQ(form.palette().color(QPalette::Window),
              QApplication::palette().color(QPalette::Button));
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.windowIcon().pixmap(32, 32).size(), QSize(32, 32));
}

// The face text is drawn in: on Windows the definition's own, which Windows and Wine carry; on
// Linux, which has none of that name, the sans-serif face the system puts in its place.
TEST(Window, DrawsTextInTheDefinitionsFaceOrTheSansSerifInItsPlace) {
    TForm1 form;
    const QString family = QFontInfo(form.font()).family();
#ifdef _WIN32
    EXPECT_EQ(family, "MS Sans Serif");
#else
    EXPECT_EQ(family, "DejaVu Sans");
#endif
    EXPECT_EQ(QFontInfo(form.Button1->font()).family(), family) << "the controls take it too";
}

TEST(Window, TabVisitsTheControlsInTheirTabOrder) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Button1->setFocus();
    QStringList visited;
    for (int step = 0; step < 8; ++step) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // As in any group of radio buttons, one stop stands for both: the selected one, else the first.
    EXPECT_EQ(visited, QStringList({"Button1", "RadioButton1", "CheckBox1", "CheckBox2", "Button3",
                                    "Edit1", "Button2", "Button1"}));
    Click(form->RadioButton2);
    form->Button1->setFocus();
    QTest::keyClick(form->Button1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->RadioButton2);
}

TEST(Window, ResizingMovesNoControl) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    QList<QRect> before;
    for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before << control->geometry();
    for (const QSize size : {QSize(800, 700), QSize(200, 150)}) {
        static_cast<QWidget*>(form.get())->resize(size);
        QApplication::processEvents();
        QList<QRect> after;
        for (QWidget* control : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            after << control->geometry();
        EXPECT_EQ(after, before);
    }
}

// What the window shows, read back from an offscreen rendering.
class Rendering : public testing::Test {
protected:
    void SetUp() override {
        form = ShownForm();
        ASSERT_TRUE(form);
    }

    QImage Grab() const { return form->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static bool AllWhite(const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    return false;
        return true;
    }

    static bool HasBlack(const QImage& image, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 40)
                    return true;
        return false;
    }

    // The vacuum's body is grey at 22,38 of its picture.
    static bool VacuumAt(const QImage& image, int left) {
        return qGray(image.pixel(left + 22, 88 + 38)) < 200 &&
               qGray(image.pixel(left + 12, 88 + 38)) < 200;
    }

    std::unique_ptr<TForm1> form;
    const QRect leftRoom{31, 72, 202, 201};
    const QRect rightRoom{247, 72, 202, 201};
    const QRect vacuumLeft{LeftRoom, 88, 65, 57};
    const QRect vacuumRight{RightRoom, 88, 65, 57};
    const QRect leftRubbish{160, 208, 41, 33};
    const QRect rightRubbish{296, 208, 41, 33};
};

TEST_F(Rendering, StartsWithTwoWhiteRoomsAndTheVacuumOnTheRight) {
    const QImage shown = Grab();
    EXPECT_TRUE(AllWhite(shown, leftRoom));
    EXPECT_TRUE(VacuumAt(shown, RightRoom));
    EXPECT_TRUE(AllWhite(shown, rightRoom.adjusted(0, 80, 0, 0))) << "below the vacuum";
    EXPECT_FALSE(HasBlack(shown, leftRubbish) || HasBlack(shown, rightRubbish));
}

TEST_F(Rendering, TheVacuumMovesToTheLeftRoomWhenChosen) {
    Click(form->RadioButton1);
    const QImage shown = Grab();
    EXPECT_TRUE(VacuumAt(shown, LeftRoom));
    EXPECT_TRUE(AllWhite(shown, rightRoom));
}

TEST_F(Rendering, RubbishIsDrawnOnlyWhileMarkedAndNeverOverTheVacuum) {
    EXPECT_FALSE(leftRubbish.intersects(vacuumLeft) || rightRubbish.intersects(vacuumRight));
    Click(form->CheckBox1);
    QImage shown = Grab();
    EXPECT_TRUE(HasBlack(shown, leftRubbish));
    EXPECT_FALSE(HasBlack(shown, rightRubbish));
    EXPECT_TRUE(leftRoom.contains(leftRubbish));

    Click(form->CheckBox2);
    Click(form->RadioButton1);
    shown = Grab();
    EXPECT_TRUE(HasBlack(shown, leftRubbish) && HasBlack(shown, rightRubbish));
    EXPECT_TRUE(VacuumAt(shown, LeftRoom));
    EXPECT_TRUE(rightRoom.contains(rightRubbish));

    Click(form->Button1);
    shown = Grab();
    EXPECT_FALSE(HasBlack(shown, leftRubbish) || HasBlack(shown, rightRubbish));
    EXPECT_TRUE(AllWhite(shown, leftRoom));
    EXPECT_TRUE(VacuumAt(shown, RightRoom));
}

// Counts the close events a window receives.
class CloseEvents : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Close;
        return false;
    }
};

// "exit" closes the window as its close box does, which ends the program once it is the last
// window; a window only hidden would leave the program running.
TEST(Exit, ClosesTheWindow) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    CloseEvents closeEvents;
    form->installEventFilter(&closeEvents);
    Click(form->CheckBox1);
    Click(form->Button3);
    EXPECT_EQ(closeEvents.count, 1);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
