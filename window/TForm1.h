#pragma once

#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"
#include "vcl/TRadioButton.h"

// The one window: two rooms, the vacuum, the rubbish, and the controls that set up and run the
// world. The controls are the world's state; see world/WorldState.h.
class TForm1 : public TForm {
    Q_OBJECT

public:
    TButton* Button1;
    TImage* Image3;
    TImage* Image1;
    TImage* Image2;
    TImage* Image4;
    TRadioButton* RadioButton1;
    TRadioButton* RadioButton2;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TButton* Button3;
    TEdit* Edit1;
    TImage* Image5;
    TButton* Button2;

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
