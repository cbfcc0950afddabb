// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <optional>

class QWidget;

// The largest client area, in the window's pixels, whose frame lies within outer, the frame being
// the one the window manager or the platform announces it has put round the window, in the screen's
// pixels: on a scaled screen a frame may be an odd number of pixels wide. None where no frame has
// been announced, or on a platform where none is (AnnouncedFrame_xcb.cpp reads it on X11,
// AnnouncedFrame_win.cpp on Windows; AnnouncedFrame_none.cpp stands elsewhere).
std::optional<QRect> ClientWithinAnnouncedFrame(const QWidget& window, const QRect& outer);
