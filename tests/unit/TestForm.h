// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"

// A small window class for reading definitions: one published field, and one handler that uses
// it as the program's handlers use theirs, so that a handler run on a window still being read
// would find the field empty.
class TTestForm : public TForm {
    VCL_PUBLISHED

    TButton* Button1 = nullptr;
    void Button1Click(TObject* Sender);

public:
    int clicks = 0;
    String captionAtLastClick;

    using TForm::CreateFromDefinition;
    using TForm::CreateFromResource;
};

inline void TTestForm::Button1Click(TObject*) {
    ++clicks;
    captionAtLastClick = Button1->Caption();
}
