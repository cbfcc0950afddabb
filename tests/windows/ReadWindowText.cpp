// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Prints the text of each control of the top-level window titled by the first argument whose
// window class begins with the second, as Windows holds it, once the window shows: ends with
// status 1 if none shows within ten seconds.
#include <cstdio>
#include <cwchar>
#include <string>
#include <windows.h>

namespace {
const wchar_t* title;
const wchar_t* classPrefix;
HWND found;

std::string Utf8(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(size_t(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

BOOL CALLBACK FindTitled(HWND window, LPARAM) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    // A title may end in spaces, as NSIS's does.
    for (size_t end = std::wcslen(text); end > 0 && text[end - 1] == L' '; --end)
        text[end - 1] = L'\0';
    if (std::wcscmp(text, title) != 0)
        return TRUE;
    found = window;
    return FALSE;
}

BOOL CALLBACK PrintText(HWND control, LPARAM) {
    wchar_t name[256] = {};
    GetClassNameW(control, name, 256);
    if (std::wcsncmp(name, classPrefix, std::wcslen(classPrefix)) != 0)
        return TRUE;
    const LRESULT length = SendMessageW(control, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(size_t(length) + 1, L'\0');
    SendMessageW(control, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
    std::printf("%s\n", Utf8(text.c_str()).c_str());
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    title = argv[1];
    classPrefix = argv[2];
    for (int tries = 0; tries < 100; ++tries) {
        EnumWindows(FindTitled, 0);
        if (found) {
            EnumChildWindows(found, PrintText, 0);
            return 0;
        }
        Sleep(100);
    }
    return 1;
}
