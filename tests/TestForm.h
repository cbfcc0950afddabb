#pragma once

#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"

// A small window class for reading definitions: one published field, one handler.
class TTestForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)

public:
    TButton* Button1 = nullptr;
    int clicks = 0;

    Q_INVOKABLE void Button1Click(QObject*) { ++clicks; }
    using TForm::CreateFromDefinition;
};
