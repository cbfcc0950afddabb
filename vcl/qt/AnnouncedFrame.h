// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <optional>

class QWidget;

// The largest client area, in the window's pixels, whose frame lies within outer, the frame being
// the one the window manager or the platform announces it has put round the window, in the screen's
// pixels: on a scaled screen a frame may be an odd number of pixels wide; on X11 a window that the
// window manager has not framed (yet) has none. None where the frame is not known: on X11 when the
// window manager has framed the window without announcing the frame, and on a platform that
// announces none (AnnouncedFrame_xcb.cpp watches for it on X11, AnnouncedFrame_win.cpp asks
// Windows; AnnouncedFrame_none.cpp stands elsewhere).
std::optional<QRect> ClientWithinAnnouncedFrame(const QWidget& window, const QRect& outer);
