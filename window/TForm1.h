// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"
#include "vcl/TRadioButton.h"

// The one window: two rooms, the vacuum, the rubbish, and the controls that set up and run the
// world. Its controls come from window/Form1.dfm.in, which fills each field below by name and
// binds each event to the handler of that name. The controls are the world's state; see
// world/WorldState.h.
class TForm1 : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)
    Q_PROPERTY(TImage* Image3 MEMBER Image3)
    Q_PROPERTY(TImage* Image1 MEMBER Image1)
    Q_PROPERTY(TImage* Image2 MEMBER Image2)
    Q_PROPERTY(TImage* Image4 MEMBER Image4)
    Q_PROPERTY(TRadioButton* RadioButton1 MEMBER RadioButton1)
    Q_PROPERTY(TRadioButton* RadioButton2 MEMBER RadioButton2)
    Q_PROPERTY(TCheckBox* CheckBox1 MEMBER CheckBox1)
    Q_PROPERTY(TCheckBox* CheckBox2 MEMBER CheckBox2)
    Q_PROPERTY(TButton* Button3 MEMBER Button3)
    Q_PROPERTY(TEdit* Edit1 MEMBER Edit1)
    Q_PROPERTY(TImage* Image5 MEMBER Image5)
    Q_PROPERTY(TButton* Button2 MEMBER Button2)

public:
    TButton* Button1 = nullptr;
    TImage* Image3 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image4 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TButton* Button3 = nullptr;
    TEdit* Edit1 = nullptr;
    TImage* Image5 = nullptr;
    TButton* Button2 = nullptr;

    Q_INVOKABLE void Button1Click(QObject* Sender);
    Q_INVOKABLE void Button3Click(QObject* Sender);
    Q_INVOKABLE void FormCreate(QObject* Sender);
    Q_INVOKABLE void RadioButton2Click(QObject* Sender);
    Q_INVOKABLE void RadioButton1Click(QObject* Sender);
    Q_INVOKABLE void CheckBox2Click(QObject* Sender);
    Q_INVOKABLE void CheckBox1Click(QObject* Sender);
    Q_INVOKABLE void Button2Click(QObject* Sender);

    TForm1();
};

extern TForm1* Form1;
