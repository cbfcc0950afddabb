// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/DescriptionSignal.h"

void TellNewDescription(QWidget&) {}
