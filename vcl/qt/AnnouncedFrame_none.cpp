// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Where no window manager announces its frame, Qt's own frame margins stand.
#include "vcl/AnnouncedFrame.h"

std::optional<QRect> ClientWithinAnnouncedFrame(const QWidget&, const QRect&) {
    return std::nullopt;
}
