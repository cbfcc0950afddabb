// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Tells a screen reader again of the control's new description, with its text, where the
// platform's own bridge does not (DescriptionSignal_atspi.cpp on Linux; DescriptionSignal_none.cpp
// elsewhere, where Qt's own notice stands).
void TellNewDescription(QWidget& control);
