// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>

// What the process sets right before Qt starts, which differs between the platforms.

// A launcher may start the program with a standard stream closed; the next file or connection
// opened would then take its number, and a message meant for standard error would go into it.
// Each closed one is opened on the null device.
void OpenClosedStandardStreams();

// The platforms asked for (as QT_QPA_PLATFORM asks, a list split by semicolons), when it is known
// before Qt starts that the program has none of them; otherwise none.
QStringList MissingPlatforms(const QString& asked);
