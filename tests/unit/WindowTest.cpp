// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"
#include "vcl/FormDefinition.h"
#include "world/WorldState.h"

#include <QApplication>
#include <QFontInfo>
#include <QResource>
#include <gtest/gtest.h>
#include <optional>

using namespace World;

namespace {

// The window's definition as the program embeds it, where the controls' places are kept.
ObjectDefinition EmbeddedDefinition() {
    const QResource resource(QStringLiteral(":/window/Form1.dfm"));
    return ParseFormDefinition(
        std::string_view(reinterpret_cast<const char*>(resource.data()), resource.size()));
}

// The value the definition gives a property of an object, if it gives one.
template <class Value>
std::optional<Value> Defined(const ObjectDefinition& object, const char* property) {
    for (const PropertyDefinition& defined : object.properties)
        if (defined.name == property)
            if (const auto* value = std::get_if<Value>(&defined.value))
                return *value;
    return std::nullopt;
}

// Every control as the definition lists it: in its order, at its place, shown or hidden, with its
// caption; the vacuum in the right room, where the window puts it when it is made.
TEST(Window, PlacesEveryControlAsDefined) {
    TForm1 form;
    const ObjectDefinition definition = EmbeddedDefinition();
    const QList<QWidget*> created = form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(size_t(created.size()), definition.children.size());
    for (size_t index = 0; index < definition.children.size(); ++index) {
        const ObjectDefinition& defined = definition.children[index];
        QWidget* control = created[qsizetype(index)];
        EXPECT_EQ(control->objectName().toStdString(), defined.name) << "created in this order";
        QRect place(int(Defined<std::int64_t>(defined, "Left").value_or(-1)),
                    int(Defined<std::int64_t>(defined, "Top").value_or(-1)),
                    int(Defined<std::int64_t>(defined, "Width").value_or(-1)),
                    int(Defined<std::int64_t>(defined, "Height").value_or(-1)));
        if (control == form.Image2)
            place.moveLeft(RightRoom);
        EXPECT_EQ(control->geometry(), place) << defined.name;
        const std::optional<Identifier> visible = Defined<Identifier>(defined, "Visible");
        EXPECT_EQ(!control->isHidden(), !visible || visible->name == "True") << defined.name;
        if (const std::optional<std::string> caption = Defined<std::string>(defined, "Caption")) {
            const auto* button = dynamic_cast<const TButtonControl*>(control);
            ASSERT_NE(button, nullptr) << defined.name;
            EXPECT_EQ(button->Caption().toStdString(), *caption) << defined.name;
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
        leftRoom = form->Image3->geometry();
        rightRoom = form->Image1->geometry();
        vacuumLeft = form->Image2->geometry();
        vacuumLeft.moveLeft(LeftRoom);
        vacuumRight = form->Image2->geometry();
        vacuumRight.moveLeft(RightRoom);
        leftRubbish = form->Image4->geometry();
        rightRubbish = form->Image5->geometry();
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

    // The places of the rooms, the vacuum and the rubbish, as the window's definition gives them.
    std::unique_ptr<TForm1> form;
    QRect leftRoom, rightRoom, vacuumLeft, vacuumRight, leftRubbish, rightRubbish;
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
