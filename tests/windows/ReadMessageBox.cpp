// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Prints the text of the message box titled by the argument, as Windows holds it, once one
// shows: ends with status 1 if none shows within ten seconds.
#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2)
        return 2;
    for (int tries = 0; tries < 100; ++tries) {
        // #32770 is the window class of dialog boxes, message boxes among them; 0xFFFF is the
        // control that holds a message box's text.
        if (const HWND box = FindWindowW(L"#32770", argv[1])) {
            wchar_t text[1024] = {};
            GetDlgItemTextW(box, 0xFFFF, text, 1024);
            char utf8[4096] = {};
            WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
            std::printf("%s\n", utf8);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
