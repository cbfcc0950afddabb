// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TApplication.h"
#include "window/TForm1.h"

int main(int argc, char** argv) {
    // Wayland compositors tie the window to its desktop entry, and so to its icon, by this name.
    Application->SetDesktopFileName("org.sweeplet.Sweeplet");
    Application->SetVersion(SWEEPLET_VERSION);
    Application->Initialize("sweeplet", argc, argv);
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
