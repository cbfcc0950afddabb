// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "window/TForm1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    CreateFromResource(String(":/window/Form1.dfm"));
}

void TForm1::Button3Click(TObject*) {
    Close();
}
