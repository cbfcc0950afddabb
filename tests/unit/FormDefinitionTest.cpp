// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "Fixtures.h"
#include "TestForm.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Checks how the text of a window definition becomes a living TTestForm, and which DefinitionError
// a faulty text raises. Small builders such as this one compose the texts; Read or a form of the
// test's own passes them to CreateFromDefinition, and the tests then look at the controls, their
// properties and the count of handler calls. Tables of rows drive the faults and the limits: the
// faults go through a whole window, the limits through ParseFormDefinition alone. The last tests
// run in a child process, because there a failed window ends the program.
QByteArray Definition(const QByteArray& formLines, const QByteArray& buttonLines = {}) {
    return "object Test: TTestForm\n" + formLines + "  object Button1: TButton\n" + buttonLines +
           "  end\nend\n";
}

// A window with a value of each kind: quoted text, numbers, names, flags and handlers, a part's
// properties, and two controls that have no field.
const QByteArray window = "object Test: TTestForm\n"
                          "  Caption = 'it''s here'\n"
                          "  Font.Name = 'MS Sans Serif'\n"
                          "  Font.Height = -11\n"
                          "  Font.Color = clWindow\n"
                          "  Color = clWindow\n"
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
                          "end\n";

// Gives each test a window of its own, so counts such as clicks start afresh. A DefinitionError
// passes through to the caller, and the unique_ptr then deletes the half-built form.
std::unique_ptr<TTestForm> Read(const QByteArray& definition) {
    auto form = std::make_unique<TTestForm>();
    // The bytes are handed over as a std::string, which keeps them unchanged; no text decoding
    // happens on this side.
    form->CreateFromDefinition(definition.toStdString());
    return form;
}

TEST(FormDefinition, NamesTheWindowAfterItsObject) {
    EXPECT_EQ(Read(window)->objectName(), "Test");
}

// Inside quotes a doubled quote stands for one quote and does not end the text: 'it''s here' is
// read as it's here.
TEST(FormDefinition, ReadsAQuotedTextWithItsDoubledQuote) {
    EXPECT_EQ(Read(window)->Caption(), "it's here");
}

// The dotted names in the definition reach through the window's Font to the part's own properties.
// The test looks at both sides: the Font object that holds the values, and the Qt font and palette
// that the window draws with.
TEST(FormDefinition, SetsThePropertiesOfAPart) {
    const auto form = Read(window);
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    // Font.Height = -11 has to arrive in Qt as a pixel size of 11, with the sign dropped.
    EXPECT_EQ(form->font().pixelSize(), 11);
    EXPECT_EQ(form->Font()->Color(), Vcl::clWindow);
    // The font's colour is the colour of the window's text, unlike the platform's own.
    const QColor text = QApplication::palette().color(QPalette::Base);
    // Guards the check below: if the platform's Base and WindowText colours were equal, that check
    // would pass even when the font's colour had never reached the palette.
    ASSERT_NE(text, QApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(form->palette().color(QPalette::WindowText), text);
}

TEST(FormDefinition, SetsAnEnumerationByTheNameOfItsValue) {
    EXPECT_EQ(Read(window)->Color(), Vcl::clWindow);
}

// The definition names OnCreate before Button1 and its caption, yet the handler has to see the
// caption 'clean'. So the event may not fire when its line is met, only after the controls have
// their properties, and it fires once.
TEST(FormDefinition, FiresOnCreateOnceTheControlsAreBuilt) {
    const auto form = Read(window);
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->captionAtLastClick, "clean");
}

TEST(FormDefinition, FillsTheFieldWithTheControlOfItsName) {
    const auto form = Read(window);
    ASSERT_NE(form->Button1, nullptr);
    EXPECT_EQ(form->Button1->objectName(), "Button1");
    // As a Qt child of the window, the button is deleted together with it, so the field's pointer
    // is good only as long as form lives.
    EXPECT_EQ(form->Button1->parent(), form.get());
}

TEST(FormDefinition, PlacesAControlAndSetsItsProperties) {
    const auto form = Read(window);
    EXPECT_EQ(form->Button1->geometry(), QRect(167, 400, 81, 33));
    EXPECT_EQ(form->Button1->Caption(), "clean");
    EXPECT_FALSE(form->Button1->Visible());
    EXPECT_EQ(form->Button1->TabOrder(), 0);
}

// Button1Click serves two events in this window. OnCreate has already called it once while the
// window was made, so a single click brings the count to 2, not 1.
TEST(FormDefinition, BindsAnEventToTheHandlerOfItsName) {
    const auto form = Read(window);
    // click() works although the definition hides the button and the window is never shown; Qt
    // ignores it only for a disabled button.
    form->Button1->click();
    EXPECT_EQ(form->clicks, 2);
}

// A control needs no field of the window class: it is made all the same, and found by its name.
TEST(FormDefinition, MakesAControlThatHasNoFieldAndNamesIt) {
    const auto form = Read(window);
    // Searching the direct children only also proves that the edit belongs to the window itself
    // and not to another control.
    const auto* edit = form->findChild<TEdit*>("Edit2", Qt::FindDirectChildrenOnly);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->TabOrder(), 1);
}

// Edit1 comes first in the text but has TabOrder 2, and Edit2 has 1. Tab has to go from Button1 to
// Edit2 and then to Edit1, an order that could not come from the mere sequence in which the
// controls are written.
TEST(FormDefinition, LeadsTabThroughTheControlsByTheirTabOrder) {
    const auto form = Read(window);
    // The definition sets Visible = False, and a hidden widget cannot take the focus that the walk
    // starts from.
    form->Button1->SetVisible(true);
    form->show();
    // Keyboard focus follows the active window, so QApplication::focusWidget() tells nothing
    // useful until the window system has activated this one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->Button1->setFocus();
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<TEdit*>("Edit2"));
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->findChild<TEdit*>("Edit1"));
}

// Two images with identical bytes should share one decoded picture. QImage shares its pixels
// between copies, so equal addresses mean that the picture was not decoded twice; equal pixels
// alone would not show that.
TEST(FormDefinition, SharesTheDecodedPictureOfTheSameBytes) {
    const QByteArray room = PictureBlock("TJPEGImage", AssetBytes("room.jpg"));
    const auto form = Read(
        Definition("  object Image1: TImage\n    Picture.Data = " + room +
                   "\n  end\n  object Image2: TImage\n    Picture.Data = " + room + "\n  end\n"));
    const QImage first = form->findChild<TImage*>("Image1")->Picture()->Data();
    const QImage second = form->findChild<TImage*>("Image2")->Picture()->Data();
    EXPECT_EQ(first.size(), QSize(235, 215));
    // constBits() leaves the sharing as it is. bits() would detach each copy first, and the two
    // addresses would then differ even for a shared picture.
    EXPECT_EQ(first.constBits(), second.constBits());
}

// OnClick stands before Checked = True, so binding the event as soon as its line is read would run
// the handler while the window is still being built. The count of 0 shows that binding waits.
TEST(FormDefinition, BindsEventsOnlyOnceTheWindowIsBuilt) {
    const auto form = Read(Definition("  object Box: TCheckBox\n"
                                      "    OnClick = Button1Click\n"
                                      "    Checked = True\n"
                                      "  end\n"));
    auto* box = form->findChild<TCheckBox*>("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(form->clicks, 0) << "no handler runs while the window is read";
    // Setting the box from code does fire the handler once it is bound. Without this step the 0
    // above could just as well mean that SetChecked never fires it.
    box->SetChecked(false);
    EXPECT_EQ(form->clicks, 1);
}

// tests/unit/TestForm.dfm, embedded as the program embeds its own window's definition.
TEST(FormDefinition, ReadsTheDefinitionEmbeddedAsAResource) {
    TTestForm form;
    form.CreateFromResource(QStringLiteral(":/stored/TestForm.dfm"));
    EXPECT_EQ(form.Caption(), "read from a resource");
    EXPECT_EQ(form.clicks, 1);
    EXPECT_EQ(form.captionAtLastClick, "first");
}

// One faulty text and the message it has to raise. The text is a QByteArray because many rows
// compose it from the builders, and the message is compared whole, so the line number and the path
// of the property count as much as the wording.
struct BadDefinition {
    const char* name;
    QByteArray text;
    const char* message;
};

class BrokenDefinition : public testing::TestWithParam<BadDefinition> {};

TEST_P(BrokenDefinition, StopsWithAMessageNamingWhatIsWrong) {
    // Made outside the try block, so that it outlives the exception and can still be looked at
    // afterwards.
    TTestForm form;
    try {
        form.CreateFromDefinition(GetParam().text.toStdString());
        ADD_FAILURE() << "the definition was accepted";
    } catch (const DefinitionError& error) {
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

// The window and this many objects inside it, two lines each.
QByteArray Objects(int count) {
    QByteArray text = "object Test: TTestForm\n";
    for (int object = 0; object < count; ++object)
        text += "  object B" + QByteArray::number(object) + ": TButton\n  end\n";
    return text + "end\n";
}

// A {hex} block of this many lines of 1024 bytes each, after a line that opens it.
QByteArray BytesOnLines(int lines) {
    return "{\n" + (QByteArray(2048, 'A') + '\n').repeated(lines) + "}\n";
}

// Used for the picture that is cut off after 3000 bytes. The file has to be longer than that,
// since left() returns the whole array when there is nothing to cut.
const QByteArray vacuum = AssetBytes("vacuum.bmp");

// One row for each message the definition reader has; the limits are each shown just past
// themselves, and a line that ends early where each of its parts is due.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, BrokenDefinition,
    testing::Values(
        // The text.
        BadDefinition{"Empty", "", "line 1: the definition is empty"},
        BadDefinition{"NoObjectAtTheTop", "Caption = 'x'\n",
                      "line 1: expected 'object Name: TClass'"},
        BadDefinition{"ObjectWithoutAName", "object : TTestForm\nend\n",
                      "line 1: expected an object name"},
        BadDefinition{"ColonMissing", "object Test TTestForm\nend\n",
                      "line 1: Test: expected ':' and a class name"},
        BadDefinition{"LineEndsWhereAColonIsDue", "object Test\nend\n",
                      "line 1: Test: expected ':' and a class name"},
        BadDefinition{"LineEndsWhereAClassNameIsDue", "object Test:\nend\n",
                      "line 1: expected a class name"},
        BadDefinition{"TextAfterTheClassName", "object Test: TTestForm first\nend\n",
                      "line 1: Test: text after the class name"},
        BadDefinition{"MissingEnd", "object Test: TTestForm\n  object Button1: TButton\nend\n",
                      "line 3: Test: missing 'end'"},
        BadDefinition{"TextAfterTheWindowsEnd", Definition({}) + "end\n",
                      "line 5: text after the window's closing 'end'"},
        BadDefinition{"NestedOneDeeperThanTheLimit", Deep(9), "line 9: objects nest deeper than 8"},
        BadDefinition{"OneObjectMoreThanTheLimit", Objects(256), "line 512: more than 256 objects"},
        BadDefinition{"PropertyWithoutAName", Definition({}, "    = 3\n"),
                      "line 3: expected a property name"},
        BadDefinition{"NameOneLongerThanTheLimit",
                      Definition({}, "    " + QByteArray(65, 'A') + " = 3\n"),
                      "line 3: a name longer than 64 characters"},
        BadDefinition{"EqualsSignMissing", Definition({}, "    Caption 'clean'\n"),
                      "line 3: Button1.Caption: expected '='"},
        BadDefinition{"LineEndsWhereAnEqualsSignIsDue", Definition({}, "    Caption\n"),
                      "line 3: Button1.Caption: expected '='"},
        BadDefinition{"LineEndsWhereAValueIsDue", Definition({}, "    Caption =\n"),
                      "line 3: Button1.Caption: missing value"},
        BadDefinition{"ValueOfNoKind", Definition({}, "    Left = +3\n"),
                      "line 3: Button1.Left: cannot read the value"},
        BadDefinition{"TextAfterTheValue", Definition({}, "    Left = 3 4\n"),
                      "line 3: Button1.Left: text after the value"},
        BadDefinition{"NumberOneAboveTheLimit", Definition({}, "    Left = 2147483648\n"),
                      "line 3: Button1.Left: not a number in range"},
        BadDefinition{"NumberOneBelowTheLimit", Definition({}, "    Left = -2147483649\n"),
                      "line 3: Button1.Left: not a number in range"},
        BadDefinition{"MinusWithoutDigits", Definition({}, "    Left = -\n"),
                      "line 3: Button1.Left: not a number in range"},
        BadDefinition{"InvalidDigitInACharacterCode", Definition({}, "    Caption = #A\n"),
                      "line 3: Button1.Caption: bad character code"},
        BadDefinition{"CharacterCodeOneAboveTheLimit", Definition({}, "    Caption = #65536\n"),
                      "line 3: Button1.Caption: bad character code"},
        BadDefinition{"UnterminatedString", Definition({}, "    Caption = 'clean\n"),
                      "line 3: Button1.Caption: unterminated string"},
        BadDefinition{"TextOneLongerThanTheLimitInQuotes",
                      Definition({}, "    Caption = '" + QByteArray(4097, 'a') + "'\n"),
                      "line 3: Button1.Caption: text longer than 4096 characters"},
        BadDefinition{"TextOneLongerThanTheLimitInCharacterCodes",
                      Definition({}, "    Caption = " + QByteArray("#65").repeated(4097) + "\n"),
                      "line 3: Button1.Caption: text longer than 4096 characters"},
        BadDefinition{"InvalidDigitInBytes", Definition({}, "    Caption = {0G}\n"),
                      "line 3: Button1.Caption: 'G' is not a hex digit"},
        BadDefinition{"OddNumberOfHexDigits", Definition({}, "    Caption = {ABC}\n"),
                      "line 3: Button1.Caption: odd number of hex digits"},
        BadDefinition{"OddNumberOfHexDigitsTheLastAZero", Definition({}, "    Caption = {AB0}\n"),
                      "line 3: Button1.Caption: odd number of hex digits"},
        BadDefinition{"UnclosedBytes", "object Test: TTestForm\n  Caption = {00\n",
                      "line 2: Test.Caption: missing '}'"},
        BadDefinition{"BytesOneMoreThanTheLimitOnOneLine",
                      Definition({}, "    Caption = {" + QByteArray(2 * 1048577, 'A') + "}\n"),
                      "line 3: Button1.Caption: more than 1048576 bytes"},
        BadDefinition{"BytesMoreThanTheLimitOverManyLines",
                      Definition({}, "    Caption = " + BytesOnLines(1025)),
                      "line 1028: Button1.Caption: more than 1048576 bytes"},
        // The window and its controls.
        BadDefinition{"OtherWindowClass", "object Test: TForm9\nend\n",
                      "line 1: Test: the window is a TTestForm, not a TForm9"},
        BadDefinition{"UnknownClass",
                      "object Test: TTestForm\n  object Button1: TListBox\n  end\nend\n",
                      "line 2: Button1: unknown class TListBox"},
        BadDefinition{"ControlInsideAControl",
                      Definition({}, "    object Inner: TButton\n    end\n"),
                      "line 3: Button1: a TButton holds no other controls"},
        BadDefinition{"SameNameTwice", Definition("  object Button1: TButton\n  end\n"),
                      "line 4: Button1: a second object of that name"},
        BadDefinition{"ControlNamedAfterAPropertyOfTheWindow",
                      Definition("  object Caption: TButton\n  end\n"),
                      "line 2: Caption: names a property of the window, not a field"},
        BadDefinition{"FieldOfAnotherClass",
                      "object Test: TTestForm\n  object Button1: TEdit\n  end\nend\n",
                      "line 2: Button1: a TEdit cannot fill the field of type TButton*"},
        BadDefinition{"MissingField", "object Test: TTestForm\nend\n",
                      "line 1: Test: no object for the field Button1"},
        // Their properties.
        BadDefinition{"UnknownProperty", Definition({}, "    Colour = 3\n"),
                      "line 3: Button1.Colour: a TButton has no property Colour"},
        BadDefinition{"UnknownPart", Definition("  Brush.Color = clBtnFace\n"),
                      "line 2: Test.Brush.Color: a TTestForm has no property Brush"},
        BadDefinition{"PartOfAPropertyThatHasNone", Definition({}, "    Caption.Name = 'x'\n"),
                      "line 3: Button1.Caption.Name: Caption has no parts"},
        BadDefinition{"PartOfAControlNotYetMade", Definition("  Button1.Caption = 'clean'\n"),
                      "line 2: Test.Button1.Caption: Button1 does not exist yet"},
        BadDefinition{"PropertyThatOnlyReads", Definition("  Font = 'MS Sans Serif'\n"),
                      "line 2: Test.Font: cannot be set"},
        BadDefinition{"PropertyOfAKindNoDefinitionSets", Definition("  Button1 = Button1\n"),
                      "line 2: Test.Button1: cannot be set from a definition"},
        BadDefinition{"NumberForAnEnumeration", Definition("  Color = 3\n"),
                      "line 2: Test.Color: expects a name"},
        BadDefinition{"UnknownEnumValue", Definition("  Color = clPurple\n"),
                      "line 2: Test.Color: unknown value clPurple"},
        BadDefinition{"TextForANumber", Definition({}, "    Left = 'left'\n"),
                      "line 3: Button1.Left: expects a number"},
        BadDefinition{"NotABoolean", Definition({}, "    Visible = Yes\n"),
                      "line 3: Button1.Visible: expects True or False"},
        BadDefinition{"NameForAText", Definition({}, "    Caption = clean\n"),
                      "line 3: Button1.Caption: expects a quoted text"},
        BadDefinition{"PictureOutsideBraces", Definition("  Icon.Data = 'icon.bmp'\n"),
                      "line 2: Test.Icon.Data: expects picture bytes in braces"},
        BadDefinition{"HandlerInQuotes", Definition({}, "    OnClick = 'Button1Click'\n"),
                      "line 3: Button1.OnClick: expects a handler name"},
        BadDefinition{"UnknownHandler", Definition({}, "    OnClick = Button9Click\n"),
                      "line 3: Button1.OnClick: TTestForm has no handler Button9Click"},
        // The picture reader's own messages are in PicturesTest.cpp; the definition reader
        // passes each on with the line and the property.
        BadDefinition{"PictureThatDoesNotDecode",
                      Definition("  object Image1: TImage\n    Picture.Data = " +
                                 PictureBlock("TBitmap", vacuum.left(3000)) + "\n  end\n"),
                      "line 3: Image1.Picture.Data: TBitmap bytes do not decode: the bitmap is "
                      "cut short"}),
    ByRowName());

// Holds no message, because a row passes simply by being read without an error.
struct DefinitionAtALimit {
    const char* name;
    QByteArray text;
};

class LimitOfTheDefinition : public testing::TestWithParam<DefinitionAtALimit> {};

// Only the parser runs here, with no window to fill. That lets the rows use things a TTestForm
// would refuse, such as a property named with 64 letters or windows nested in one another, so that
// nothing but the limit itself is tested.
TEST_P(LimitOfTheDefinition, IsStillRead) {
    try {
        ParseFormDefinition(GetParam().text.toStdString());
    } catch (const DefinitionError& error) {
        ADD_FAILURE() << error.what();
    }
}

// The rows for depth, count, length and number range each have a partner in the table of faults
// that goes just beyond: 8 levels against 9, 4096 characters against 4097. When a limit changes,
// both tables and the numbers in the messages have to change with it.
INSTANTIATE_TEST_SUITE_P(
    EachLimitExactly, LimitOfTheDefinition,
    testing::Values(
        DefinitionAtALimit{"NestedAsDeepAsAllowed", Deep(8)},
        DefinitionAtALimit{"AsManyObjectsAsAllowed", Objects(255)},
        DefinitionAtALimit{"NameAsLongAsAllowed",
                           Definition({}, "    " + QByteArray(64, 'A') + " = 3\n")},
        DefinitionAtALimit{"LargestNumber", Definition({}, "    Left = 2147483647\n")},
        DefinitionAtALimit{"SmallestNumber", Definition({}, "    Left = -2147483648\n")},
        DefinitionAtALimit{"LargestCharacterCode", Definition({}, "    Caption = #65535\n")},
        DefinitionAtALimit{"TextAsLongAsAllowed",
                           Definition({}, "    Caption = '" + QByteArray(4096, 'a') + "'\n")},
        DefinitionAtALimit{"AsManyBytesAsAllowed",
                           Definition({}, "    Caption = " + BytesOnLines(1024))},
        // The first and last letters and the underscore, where a name starts and inside it.
        DefinitionAtALimit{"NamesOfTheBoundaryLetters", Definition({}, "    Az_.Za9.a.z = Z_z\n")},
        DefinitionAtALimit{"ValueNamesOfEachBoundaryLetter",
                           Definition({}, "    A = a\n    B = z\n    C = Z\n    D = _\n")},
        DefinitionAtALimit{"HexDigitsOfEveryBoundary", Definition({}, "    Caption = {09AFaf}\n")}),
    ByRowName());

// Each digit at the edge of its range stands for its own value, in either case.
TEST(FormDefinition, ReadsTheHexDigitsOfEitherCase) {
    // This local value hides the constant window above. The Data line goes into Button1, so it is
    // found as the only property of the first child.
    const ObjectDefinition window =
        ParseFormDefinition(Definition({}, "    Data = {09AFaf0a}\n").toStdString());
    // The sizes are asserted, not merely expected, because the lines after them index the first
    // element and must not run on an empty list.
    ASSERT_EQ(window.children.size(), 1u);
    ASSERT_EQ(window.children[0].properties.size(), 1u);
    // The digits are taken in pairs: 09, AF, af and 0a. The middle two have to give the same byte,
    // 0xaf, and the leading zeros must not be lost.
    EXPECT_EQ(window.children[0].properties[0].value,
              DefinitionValue(Bytes{0x09, 0xaf, 0xaf, 0x0a}));
}

// A resource path with its expected message. These messages carry the path in place of a line
// number, because the fault is found before any line is read.
struct BadResource {
    const char* name;
    const char* path;
    const char* message;
};

class BrokenResource : public testing::TestWithParam<BadResource> {};

TEST_P(BrokenResource, StopsWithAMessageNamingTheResource) {
    TTestForm form;
    try {
        form.CreateFromResource(QString::fromLatin1(GetParam().path));
        ADD_FAILURE() << "the resource was read";
    } catch (const DefinitionError& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// A folder is reported just like a path that does not exist. The row Compressed depends on the
// build: its file has to be embedded compressed in the test program, or the row fails.
INSTANTIATE_TEST_SUITE_P(
    EveryFault, BrokenResource,
    testing::Values(BadResource{"Missing", ":/stored/Form9.dfm", "no resource :/stored/Form9.dfm"},
                    BadResource{"AFolder", ":/stored", "no resource :/stored"},
                    BadResource{"Compressed", ":/compressed/TestForm.dfm",
                                "the resource :/compressed/TestForm.dfm is compressed; a window "
                                "definition is stored uncompressed"}),
    ByRowName());

// A window that cannot be created ends the program with one line, which starts with the name the
// program gave, and status 1.
template <class Form> void CreateOnly() {
    // The pointer only tells CreateForm which class to make. Initialize comes first because the
    // name given there starts the message. Should CreateForm return, this function returns as
    // well, and EXPECT_EXIT counts that as a failure.
    Form* form = nullptr;
    Application->Initialize("layer_tests");
    Application->CreateForm(form);
}

TEST(StartUp, ABrokenDefinitionEndsTheProgramWithAMessageAndStatusOne) {
    // The threadsafe style starts the test program anew for the child instead of only forking it,
    // which matters in a process where Qt may have started threads. GoogleTest restores its flags
    // after each test, so every death test here sets this again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TBrokenForm : TTestForm {
        // The definition fails inside the constructor, while CreateForm is still making the
        // window. The value x1 reads as a name, so the fault is found only when Left asks for a
        // number.
        TBrokenForm() { CreateFromDefinition(Definition({}, "    Left = x1\n").toStdString()); }
    };
    // The anchors at both ends make the pattern cover everything written to standard error, so one
    // more line of output would fail the test. The message names the class TTestForm, not the
    // local struct.
    EXPECT_EXIT(CreateOnly<TBrokenForm>(), testing::ExitedWithCode(1),
                "^layer_tests: cannot create the window TTestForm: line 3: Button1.Left: expects "
                "a number\n$");
}

TEST(StartUp, AMissingDefinitionResourceEndsTheProgramTheSameWay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct TResourcelessForm : TTestForm {
        TResourcelessForm() { CreateFromResource(QStringLiteral(":/stored/Form9.dfm")); }
    };
    // The part after the window's name is the same text that the row Missing expects from
    // CreateFromResource, so a change of that wording has to be made in both places.
    EXPECT_EXIT(CreateOnly<TResourcelessForm>(), testing::ExitedWithCode(1),
                "^layer_tests: cannot create the window TTestForm: no resource "
                ":/stored/Form9.dfm\n$");
}

} // namespace
