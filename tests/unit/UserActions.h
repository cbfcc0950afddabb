// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ShownForm.h"
#include "WorldModel.h"

#include <QApplication>
#include <QRandomGenerator>
#include <vector>

// The controls the actions name, by their places in Controls(): the three push buttons, the two
// room choices, the two marks, the text box.
enum ControlIndex {
    Clean,
    Start,
    Exit,
    Leftroom,
    Rightroom,
    LAshghal,
    RAshghal,
    TextBox,
    ControlCount
};

// One thing a user does to the window, drawn at random, and what it does to the model.
struct UserAction {
    enum Kind { Click, Space, Enter, Arrow, Type, Resize, Paint };
    Kind kind;
    ControlIndex control; // for Click, Space and Enter; for Arrow, Leftroom or Rightroom
    Qt::Key key; // for Arrow: one of the four arrow keys; for Enter: Return or the keypad's Enter
    QString typed;
    QSize size;
};

// The seven buttons and choices, then the text box, in the order of ControlIndex.
inline std::vector<QWidget*> Controls(TForm1& form) {
    return {form.Button1,      form.Button2,   form.Button3,   form.RadioButton1,
            form.RadioButton2, form.CheckBox1, form.CheckBox2, form.Edit1};
}

inline const char* ControlName(ControlIndex control) {
    static const char* const names[ControlCount] = {
        "clean", "start", "exit", "Leftroom", "Rightroom", "LAshghal", "RAshghal", "the text box"};
    return names[control];
}

inline const char* KeyName(Qt::Key key) {
    switch (key) {
    case Qt::Key_Left:
        return "left arrow";
    case Qt::Key_Right:
        return "right arrow";
    case Qt::Key_Up:
        return "up arrow";
    case Qt::Key_Down:
        return "down arrow";
    case Qt::Key_Enter:
        return "keypad Enter";
    default:
        return "Return";
    }
}

// One of the controls before the one given.
inline ControlIndex RandomControl(QRandomGenerator& random, ControlIndex end) {
    return ControlIndex(random.bounded(int(end)));
}

inline std::vector<UserAction> RandomActions(quint32 seed, int count) {
    QRandomGenerator random(seed);
    std::vector<UserAction> actions;
    actions.reserve(size_t(count));
    for (int step = 0; step < count; ++step) {
        const int roll = random.bounded(100);
        if (roll < 50) {
            actions.push_back({UserAction::Click, RandomControl(random, TextBox), {}, {}, {}});
        } else if (roll < 68) {
            actions.push_back({UserAction::Space, RandomControl(random, TextBox), {}, {}, {}});
        } else if (roll < 76) {
            // The text box as well, where Enter does nothing.
            actions.push_back({UserAction::Enter,
                               RandomControl(random, ControlCount),
                               random.bounded(2) ? Qt::Key_Return : Qt::Key_Enter,
                               {},
                               {}});
        } else if (roll < 85) {
            static constexpr Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                 Qt::Key_Down};
            actions.push_back({UserAction::Arrow,
                               ControlIndex(random.bounded(int(Leftroom), Rightroom + 1)),
                               arrows[random.bounded(4)],
                               {},
                               {}});
        } else if (roll < 93) {
            QString typed;
            for (int letter = random.bounded(1, 5); letter > 0; --letter)
                typed += QChar(u"abcxyz-C "[random.bounded(9)]);
            actions.push_back({UserAction::Type, TextBox, {}, typed, {}});
        } else if (roll < 97) {
            actions.push_back({UserAction::Resize,
                               {},
                               {},
                               {},
                               {random.bounded(120, 900), random.bounded(100, 800)}});
        } else {
            actions.push_back({UserAction::Paint, {}, {}, {}, {}});
        }
    }
    return actions;
}

inline QString Describe(const UserAction& action) {
    switch (action.kind) {
    case UserAction::Click:
        return QStringLiteral("click %1").arg(ControlName(action.control));
    case UserAction::Space:
        return QStringLiteral("space on %1").arg(ControlName(action.control));
    case UserAction::Enter:
    case UserAction::Arrow:
        return QStringLiteral("%1 on %2").arg(KeyName(action.key), ControlName(action.control));
    case UserAction::Type:
        return QStringLiteral("type '%1'").arg(action.typed);
    case UserAction::Resize:
        return QStringLiteral("resize to %1x%2").arg(action.size.width()).arg(action.size.height());
    case UserAction::Paint:
        return QStringLiteral("repaint");
    }
    return {};
}

inline bool PressesExit(const UserAction& action) {
    const bool press = action.kind == UserAction::Click || action.kind == UserAction::Space ||
                       action.kind == UserAction::Enter;
    return press && action.control == Exit;
}

// Does the action to the real window as a user would, and to the model as the program should.
inline void Perform(TForm1& form, WorldModel& model, const UserAction& action) {
    QWidget* control = Controls(form)[size_t(action.control)];
    const auto expect = [&] {
        switch (action.control) {
        case Clean:
            model.Clean();
            break;
        case Start:
            model.Start();
            break;
        case Leftroom:
            model.ChooseLeftroom();
            break;
        case Rightroom:
            model.ChooseRightroom();
            break;
        case LAshghal:
            model.ToggleLAshghal();
            break;
        case RAshghal:
            model.ToggleRAshghal();
            break;
        default: // "exit" changes nothing in the model, and the text box takes no press
            break;
        }
    };
    switch (action.kind) {
    case UserAction::Click:
        QTest::mouseClick(control, Qt::LeftButton);
        expect();
        break;
    case UserAction::Space:
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Space);
        expect();
        break;
    case UserAction::Enter:
        // Enter presses a push button; on a choice, a mark or the text box it does nothing.
        control->setFocus();
        QTest::keyClick(control, action.key,
                        action.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        if (action.control <= Exit)
            expect();
        break;
    case UserAction::Arrow:
        // Every arrow key moves to the other room choice and chooses it.
        control->setFocus();
        QTest::keyClick(control, action.key);
        if (action.control == Leftroom)
            model.ChooseRightroom();
        else
            model.ChooseLeftroom();
        break;
    case UserAction::Type:
        QTest::keyClicks(form.Edit1, action.typed);
        model.Type(action.typed);
        break;
    case UserAction::Resize:
        // As the window manager resizes it, by the size of the client area.
        static_cast<QWidget&>(form).resize(action.size);
        break;
    case UserAction::Paint:
        form.repaint();
        break;
    }
    // "exit" closes the window; the test opens it again, active, as the user would find it, to
    // go on.
    if (PressesExit(action)) {
        if (form.isVisible())
            model.text = "<window still open after exit>";
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            model.text = "<window not active again after exit>";
    }
}

inline WorldModel Observe(const TForm1& form) {
    WorldModel shown;
    shown.vacuum = form.Image2->Left();
    shown.leftRubbish = form.Image4->Visible();
    shown.rightRubbish = form.Image5->Visible();
    shown.leftroom = form.RadioButton1->Checked();
    shown.rightroom = form.RadioButton2->Checked();
    shown.lAshghal = form.CheckBox1->Checked();
    shown.rAshghal = form.CheckBox2->Checked();
    shown.text = form.Edit1->Text();
    return shown;
}
