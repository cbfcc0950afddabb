/*
 * Feeds window definitions as text to CreateFromDefinition and checks either the window that
 * results or the exact message of the DefinitionError thrown. Good definitions are judged by
 * properties, focus order and the click counter of TTestForm, to which events are bound by name.
 * Faulty ones sit in a table, and each row becomes a test of its own that compares the whole
 * message, line number included. The final case follows such an error through the application
 * object to the end of the process.
 */
#include "Fixtures.h"
#include "TestForm.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Definition(const QByteArray& formLines, const QByteArray& buttonLines = {}) {
    return "object Test: TTestForm\n" + formLines + "  object Button1: TButton\n" + buttonLines +
           "  end\nend\n";
}

// The button's handler also serves as OnCreate, so one counter tells both events apart by its
// value: 1 after building, 2 after the click.
TEST(FormDefinition, BuildsControlsSetsPropertiesAndBindsEventsByName) {
    TTestForm form;
    form.CreateFromDefinition("object Test: TTestForm\n"
                              "  Caption = 'it''s here'\n"
                              "  Font.Name = 'MS Sans Serif'\n"
                              "  Font.Height = -11\n"
                              "  Color = clBtnFace\n"
                              "  OnCreate = Button1Click\n"
                              "  object Button1: TButton\n"
                              "    Left = 167\n"
                              "    Top = 400\n"
                              "    Width = 81\n"
                              "    Height = 33\n"
                              "    Caption = 'clean'\n"
                              "    Visible = False\n"
                              "    TabOrder = 0\n"
                              "    OnClick = Button1Click\n"
                              "  end\n"
                              "  object Edit1: TEdit\n"
                              "    TabOrder = 2\n"
                              "  end\n"
                              "  object Edit2: TEdit\n"
                              "    TabOrder = 1\n"
                              "  end\n"
                              "end\n");
    EXPECT_EQ(form.objectName(), "Test");
    // A doubled quote inside a quoted string stands for one quote.
    EXPECT_EQ(form.Caption(), "it's here");
    EXPECT_EQ(form.Font()->Name(), "MS Sans Serif");
    // A negative Font.Height gives the character height in pixels, so -11 becomes a pixel size of
    // 11.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.clicks, 1) << "OnCreate fires once the controls are built";
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Button1->objectName(), "Button1");
    EXPECT_EQ(form.Button1->geometry(), QRect(167, 400, 81, 33));
    EXPECT_EQ(form.Button1->Caption(), "clean");
    EXPECT_FALSE(form.Button1->Visible());
    // click() works on a hidden button too, so the binding can be checked before the window is
    // shown.
    form.Button1->click();
    EXPECT_EQ(form.clicks, 2);
    // Edit2 is defined last but has TabOrder 1 against 2 for Edit1, so Tab from the button reaches
    // it only if TabOrder outranks the order of definition.
    auto* edit = form.findChild<TEdit*>("Edit2");
    ASSERT_NE(edit, nullptr);
    // The definition hid the button, and a hidden widget cannot take the focus from which Tab
    // starts.
    form.Button1->SetVisible(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Button1->setFocus();
    QTest::keyClick(&form, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), edit) << "tab order follows TabOrder";
}

TEST(FormDefinition, SharesTheDecodedPictureOfTheSameBytes) {
    const QByteArray room = PictureBlock("TJPEGImage", AssetBytes("room.jpg"));
    TTestForm form;
    form.CreateFromDefinition(
        Definition("  object Image1: TImage\n    Picture.Data = " + room +
                   "\n  end\n  object Image2: TImage\n    Picture.Data = " + room + "\n  end\n"));
    // Both images stay alive until the comparison, so equal addresses cannot come from memory
    // freed and used again.
    const QImage first = form.findChild<TImage*>("Image1")->Picture()->Data();
    const QImage second = form.findChild<TImage*>("Image2")->Picture()->Data();
    EXPECT_EQ(first.size(), QSize(235, 215));
    // Compares addresses, not pixels. constBits() does not detach a shared image, whereas bits()
    // would copy it and break the equality.
    EXPECT_EQ(first.constBits(), second.constBits());
}

TEST(FormDefinition, BindsEventsOnlyOnceTheWindowIsBuilt) {
    TTestForm form;
    // OnClick stands before Checked on purpose of the case: were it bound as soon as it is read,
    // setting Checked would already call the handler.
    form.CreateFromDefinition(Definition("  object Box: TCheckBox\n"
                                         "    OnClick = Button1Click\n"
                                         "    Checked = True\n"
                                         "  end\n"));
    auto* box = form.findChild<TCheckBox*>("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(form.clicks, 0) << "no handler runs while the window is read";
    // Proves that the handler was bound after all, and not merely dropped.
    box->SetChecked(false);
    EXPECT_EQ(form.clicks, 1);
}

// One row of the fault table. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores; the message is the full text expected from what().
struct BadDefinition {
    const char* name;
    QByteArray text;
    const char* message;
};

class BrokenDefinition : public testing::TestWithParam<BadDefinition> {};

TEST_P(BrokenDefinition, StopsWithAMessageNamingWhatIsWrong) {
    TTestForm form;
    try {
        form.CreateFromDefinition(GetParam().text);
        // Reached when nothing was thrown; without it an accepted definition would pass unnoticed.
        ADD_FAILURE() << "the definition was accepted";
    } catch (const DefinitionError& error) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(error.what(), GetParam().message);
    }
    EXPECT_EQ(form.clicks, 0) << "OnCreate must not run for a broken window";
}

QByteArray Deep(int depth) {
    QByteArray text;
    for (int level = 0; level < depth; ++level)
        text += "object A" + QByteArray::number(level) + ": TTestForm\n";
    for (int level = 0; level < depth; ++level)
        text += "end\n";
    return text;
}

// An asset that cannot be opened arrives as an empty array, not as an error, and the picture rows
// would then work on empty bytes.
const QByteArray vacuum = AssetBytes("vacuum.bmp");
const QByteArray room = AssetBytes("room.jpg");

INSTANTIATE_TEST_SUITE_P(
    EveryFault, BrokenDefinition,
    testing::Values(
        BadDefinition{"Empty", "", "line 1: the definition is empty"},
        BadDefinition{"OtherWindowClass", "object Test: TForm9\nend\n",
                      "line 1: Test: the window is a TTestForm, not a TForm9"},
        BadDefinition{"UnknownClass",
                      "object Test: TTestForm\n  object Button1: TListBox\n  end\nend\n",
                      "line 2: Button1: unknown class TListBox"},
        BadDefinition{"UnknownProperty", Definition({}, "    Colour = 3\n"),
                      "line 3: Button1.Colour: a TButton has no property Colour"},
        BadDefinition{"UnknownPart", Definition("  Brush.Color = clBtnFace\n"),
                      "line 2: Test.Brush.Color: a TTestForm has no property Brush"},
        BadDefinition{"UnknownHandler", Definition({}, "    OnClick = Button9Click\n"),
                      "line 3: Button1.OnClick: TTestForm has no handler Button9Click"},
        BadDefinition{"UnknownEnumValue", Definition("  Color = clPurple\n"),
                      "line 2: Test.Color: unknown value clPurple"},
        BadDefinition{"WrongKindOfValue", Definition({}, "    Left = 'left'\n"),
                      "line 3: Button1.Left: expects a number"},
        BadDefinition{"NotABoolean", Definition({}, "    Visible = Yes\n"),
                      "line 3: Button1.Visible: expects True or False"},
        BadDefinition{"MissingEnd", "object Test: TTestForm\n  object Button1: TButton\nend\n",
                      "line 3: Test: missing 'end'"},
        BadDefinition{"TextAfterEnd", Definition({}) + "end\n",
                      "line 5: text after the window's closing 'end'"},
        BadDefinition{"MissingField", "object Test: TTestForm\nend\n",
                      "line 1: Test: no object for the field Button1"},
        BadDefinition{"FieldOfAnotherClass",
                      "object Test: TTestForm\n  object Button1: TEdit\n  end\nend\n",
                      "line 2: Button1: a TEdit cannot fill the field of type TButton*"},
        BadDefinition{"SameNameTwice", Definition("  object Button1: TButton\n  end\n"),
                      "line 4: Button1: a second object of that name"},
        BadDefinition{"UnterminatedString", Definition({}, "    Caption = 'clean\n"),
                      "line 3: Button1.Caption: unterminated string"},
        BadDefinition{"BadHexDigit", Definition({}, "    Caption = {0G}\n"),
                      "line 3: Button1.Caption: 'G' is not a hex digit"},
        BadDefinition{"UnclosedBytes", "object Test: TTestForm\n  Caption = {00\n",
                      "line 2: Test.Caption: missing '}'"},
        BadDefinition{"NumberOutOfRange", Definition({}, "    Left = 99999999999\n"),
                      "line 3: Button1.Left: not a number in range"},
        BadDefinition{"NestedTooDeep", Deep(9), "line 9: objects nest deeper than 8"},
        BadDefinition{"PartOfAControlNotYetMade", Definition("  Button1.Caption = 'clean'\n"),
                      "line 2: Test.Button1.Caption: Button1 does not exist yet"},
        BadDefinition{"BytesBeyondTheLimitOnOneLine",
                      Definition({}, "    Caption = {" + QByteArray(2 * 1048577, 'A') + "}\n"),
                      "line 3: Button1.Caption: more than 1048576 bytes"},
        BadDefinition{"TextBeyondTheLimitInCharacterCodes",
                      Definition({}, "    Caption = " + QByteArray("#65").repeated(4097) + "\n"),
                      "line 3: Button1.Caption: text longer than 4096 characters"},
        BadDefinition{"UnknownPictureClass",
                      Definition("  object Image1: TImage\n    Picture.Data = " +
                                 PictureBlock("TGIFImage", "GIF89a") + "\n  end\n"),
                      "line 3: Image1.Picture.Data: unknown picture class 'TGIFImage'"},
        BadDefinition{"PictureSizeDisagrees",
                      Definition("  object Image1: TImage\n    Picture.Data = {07544269746D6170"
                                 "0500000042}\n  end\n"),
                      "line 3: Image1.Picture.Data: TBitmap says 5 bytes but holds 1"},
        BadDefinition{"TruncatedBitmap",
                      Definition("  object Image1: TImage\n    Picture.Data = " +
                                 PictureBlock("TBitmap", vacuum.left(3000)) + "\n  end\n"),
                      "line 3: Image1.Picture.Data: TBitmap bytes do not decode: the bitmap is "
                      "cut short"},
        BadDefinition{"JpegCalledABitmap",
                      Definition("  object Image1: TImage\n    Picture.Data = " +
                                 PictureBlock("TBitmap", room) + "\n  end\n"),
                      "line 3: Image1.Picture.Data: TBitmap bytes do not decode: not a Windows "
                      "bitmap"},
        BadDefinition{"TruncatedJpeg",
                      Definition("  object Image1: TImage\n    Picture.Data = " +
                                 PictureBlock("TJPEGImage", room.left(700)) + "\n  end\n"),
                      "line 3: Image1.Picture.Data: TJPEGImage bytes do not decode: Premature "
                      "end of JPEG file"}),
    ByRowName());

TEST(StartUp, ABrokenWindowEndsTheProgramWithAMessageAndStatusOne) {
    // This style runs the test program afresh for the child process instead of going on from a
    // bare fork, which matters once threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Passes when the child exits with status 1 and its error output matches the pattern. The
    // pattern is anchored at the start, so nothing may be printed before the message.
    EXPECT_EXIT(
        {
            struct TBrokenForm : TTestForm {
                // Throws from the constructor, while CreateForm is making the window. The struct
                // has no Q_OBJECT, so its meta-object is that of TTestForm, the class the message
                // names.
                TBrokenForm() { CreateFromDefinition(Definition({}, "    Left = x1\n")); }
            };
            TBrokenForm* form = nullptr;
            Application->Initialize("layer_tests");
            Application->CreateForm(form);
        },
        testing::ExitedWithCode(1),
        "^layer_tests: cannot create the window TTestForm: line 3: Button1.Left: expects a number");
}

} // namespace
