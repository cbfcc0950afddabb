// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

// Makes the accessible interfaces of the layer's windows and controls, as a screen reader meets
// them; called by each before it can be asked for one, and once is enough.
void InstallLayerAccessibility();
