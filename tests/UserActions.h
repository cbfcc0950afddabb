#pragma once

#include "ShownForm.h"
#include "WorldModel.h"

#include <QApplication>
#include <QRandomGenerator>
#include <vector>

// One thing a user does to the window, drawn at random, and what it does to the model.
struct UserAction {
    enum Kind { Click, Space, Arrow, Type, Resize, Paint };
    Kind kind;
    int control; // index into Controls(), for Click and Space; for Arrow, 3 or 4
    Qt::Key key; // for Arrow: Qt::Key_Left or Qt::Key_Right
    QString typed;
    QSize size;
};

// The seven buttons and choices, in the order the actions name them.
inline std::vector<QAbstractButton*> Controls(TForm1& form) {
    return {form.Button1,      form.Button2,   form.Button3,  form.RadioButton1,
            form.RadioButton2, form.CheckBox1, form.CheckBox2};
}

inline const char* ControlName(int control) {
    static const char* const names[] = {"clean",     "start",    "exit",    "Leftroom",
                                        "Rightroom", "LAshghal", "RAshghal"};
    return names[control];
}

inline std::vector<UserAction> RandomActions(quint32 seed, int count) {
    QRandomGenerator random(seed);
    std::vector<UserAction> actions;
    actions.reserve(size_t(count));
    for (int step = 0; step < count; ++step) {
        const int roll = random.bounded(100);
        if (roll < 50) {
            actions.push_back({UserAction::Click, random.bounded(7), {}, {}, {}});
        } else if (roll < 78) {
            actions.push_back({UserAction::Space, random.bounded(7), {}, {}, {}});
        } else if (roll < 85) {
            actions.push_back({UserAction::Arrow,
                               random.bounded(3, 5),
                               random.bounded(2) ? Qt::Key_Left : Qt::Key_Right,
                               {},
                               {}});
        } else if (roll < 93) {
            QString typed;
            for (int letter = random.bounded(1, 5); letter > 0; --letter)
                typed += QChar(u"abcxyz-C "[random.bounded(9)]);
            actions.push_back({UserAction::Type, 0, {}, typed, {}});
        } else if (roll < 97) {
            actions.push_back({UserAction::Resize,
                               0,
                               {},
                               {},
                               {random.bounded(120, 900), random.bounded(100, 800)}});
        } else {
            actions.push_back({UserAction::Paint, 0, {}, {}, {}});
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
    case UserAction::Arrow:
        return QStringLiteral("%1 arrow on %2")
            .arg(action.key == Qt::Key_Left ? "left" : "right", ControlName(action.control));
    case UserAction::Type:
        return QStringLiteral("type '%1'").arg(action.typed);
    case UserAction::Resize:
        return QStringLiteral("resize to %1x%2").arg(action.size.width()).arg(action.size.height());
    case UserAction::Paint:
        return QStringLiteral("repaint");
    }
    return {};
}

// Does the action to the real window as a user would, and to the model as the program should.
inline void Perform(TForm1& form, WorldModel& model, const UserAction& action) {
    QAbstractButton* control = Controls(form)[size_t(action.control)];
    const auto expect = [&] {
        switch (action.control) {
        case 0:
            model.Clean();
            break;
        case 1:
            model.Start();
            break;
        case 3:
            model.ChooseLeftroom();
            break;
        case 4:
            model.ChooseRightroom();
            break;
        case 5:
            model.ToggleLAshghal();
            break;
        case 6:
            model.ToggleRAshghal();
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
    case UserAction::Arrow:
        // "Leftroom" stands left of "Rightroom": an arrow towards the other one moves the focus
        // there, and the selection too when the focused one was selected.
        control->setFocus();
        QTest::keyClick(control, action.key);
        if (action.control == 3 && action.key == Qt::Key_Right && model.leftroom)
            model.ChooseRightroom();
        if (action.control == 4 && action.key == Qt::Key_Left && model.rightroom)
            model.ChooseLeftroom();
        break;
    case UserAction::Type:
        QTest::keyClicks(form.Edit1, action.typed);
        model.Type(action.typed);
        break;
    case UserAction::Resize:
        form.resize(action.size);
        break;
    case UserAction::Paint:
        form.repaint();
        break;
    }
    // "exit" closes the window; the test opens it again, active, as the user would find it, to
    // go on.
    if ((action.kind == UserAction::Click || action.kind == UserAction::Space) &&
        action.control == 2) {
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
