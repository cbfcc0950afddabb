// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

namespace Vcl {

// The system colours a definition may name; each backend shows them in its platform's theme.
enum TColor { clBtnFace, clWindow, clWindowText };

// Read from a definition, as the designer writes it: text is Unicode, whatever the character set.
enum TFontCharset { DEFAULT_CHARSET };

} // namespace Vcl
