// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TextRun.h"

TextRun MendTextRun(const QString& attributes, TextRun given, int characterCount) {
    if (attributes.isEmpty() && given.start >= given.end)
        return {0, characterCount};
    return given;
}
