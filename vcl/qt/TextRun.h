// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A run of a text's characters that share their attributes, from start up to end.
struct TextRun {
    int start;
    int end;
};

// Qt's text box gives a screen reader each character of its text as a run of no attributes that
// ends where it begins; Orca, putting the runs together to read the text, ends the last where it
// begins and leaves the last character unread. Such a run is mended to one over the whole text of
// characterCount characters; any other run stands as it is given.
TextRun MendTextRun(const QString& attributes, TextRun given, int characterCount);
