// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

class TForm;

// Shows the main form and takes events until it is closed. On the desktop it then returns; in a
// web page the browser runs the loop, and the program ends, and tells its page so, when the form
// closes.
void RunMainLoop(TForm& mainForm);
