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
// world. Its controls come from window/Form1.dfm.in, which fills each field of the published
// section by name and binds each event to the handler of that name. The controls are the world's
// state; see world/WorldState.h.
class TForm1 : public TForm {
    VCL_PUBLISHED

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

    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void RadioButton2Click(TObject* Sender);
    void RadioButton1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

public:
    TForm1();
};

extern TForm1* Form1;
