// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Prints, one a line, the arguments that Qt's application object leaves of its command line once
// it has taken its own options, and ends.
#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    for (int index = 1; index < argc; ++index)
        std::printf("%s\n", argv[index]);
    return 0;
}
