// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// A program whose window cannot be created, as a user would meet one: its definition is missing.
#include "../unit/TestForm.h"
#include "vcl/TApplication.h"

namespace {
struct TBrokenForm : TTestForm {
    TBrokenForm() { CreateFromResource(String(":/window/Form1.dfm")); }
};
} // namespace

int main() {
    TBrokenForm* form = nullptr;
    Application->Initialize("broken_window");
    Application->CreateForm(form);
    Application->Run();
    return 0;
}
