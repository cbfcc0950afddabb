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
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)

public:
    TButton* Button1 = nullptr;
    int clicks = 0;
    QString captionAtLastClick;

    Q_INVOKABLE void Button1Click(QObject*) {
        ++clicks;
        captionAtLastClick = Button1->Caption();
    }
    using TForm::CreateFromDefinition;
    using TForm::CreateFromResource;
};
