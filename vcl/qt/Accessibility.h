// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

// Makes the accessible interfaces of the layer's windows and controls, as a screen reader meets
// them; called by each before it can be asked for one, and once is enough.
void InstallLayerAccessibility();

// Tells a screen reader's user the message at once, without moving the focus in the window.
void Announce(QWidget& window, const QString& message);
