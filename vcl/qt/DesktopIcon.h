// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// A moment after a window's first frame is drawn, gives it the program's icon at every size that
// the program carries among its resources, named for its desktop entry and laid out as in the
// hicolor theme (":/icons/hicolor/48x48/apps/NAME.png"), the icon a task bar or window switcher
// shows. Loading them after the first frame keeps the window from waiting for sizes it does not
// draw itself; until then, and in a program that carries none, the window keeps the icon it has.
void ShowDesktopIconAfterFirstFrame(QWidget* window);
