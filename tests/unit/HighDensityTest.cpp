// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"

#include <QScreen>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The largest scale, up to 1, at which the designed outer size fits the screen's free area.
qreal FittingScale(const QRect& free) {
    return std::min({1.0, free.width() / 475.0, free.height() / 480.0});
}

// Coordinates stay in pixels at 96 per inch; on a screen scaled by a factor the window and every
// picture in it grow by that factor, and by less where the window would not fit the screen. The
// suite runs this once as it is and once with QT_SCALE_FACTOR=2 (SWEEPLET_EXPECT_SCALE=2).
TEST(HighDensity, TheWindowAndItsPicturesScaleTogether) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    const qreal ratio = form->devicePixelRatio();
    if (qEnvironmentVariableIsSet("SWEEPLET_EXPECT_SCALE")) {
        ASSERT_EQ(ratio, qEnvironmentVariable("SWEEPLET_EXPECT_SCALE").toDouble());
    }
    ASSERT_EQ(form->LayoutScale(), FittingScale(form->screen()->availableGeometry()));
    const qreal scale = ratio * form->LayoutScale();
    EXPECT_EQ(form->Image2->Left(), 300) << "positions stay in 96-per-inch pixels";

    const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), form->size() * ratio);
    const auto device = [scale](int logical) { return int(logical * scale); };
    const auto grey = [&](int x, int y) { return qGray(shown.pixel(device(x), device(y))) < 200; };
    // The vacuum's body near its picture's left edge and its nozzle near the lower right corner:
    // a picture drawn at its pixel size on the scaled screen would show neither where they
    // belong.
    EXPECT_TRUE(grey(300 + 22, 88 + 38));
    EXPECT_TRUE(grey(300 + 55, 88 + 46));
    EXPECT_TRUE(grey(300 + 50, 88 + 10)) << "the tube's bend";
    for (int y = 72; y < 273; y += 3)
        for (int x = 31; x < 233; x += 3)
            ASSERT_FALSE(grey(x, y)) << "the left room is white at " << x << "," << y;
}

// The designed place and size hold where they fit the screen; a window that would reach past the
// screen's edge is moved onto it, and one larger than the screen is laid out at the scale that
// fills the screen in that direction. The suite runs this on the offscreen platform's 800 x 800
// screen as it is, at twice the scale on a 1920 x 1080 screen (which the window fits in height
// only when moved up) and at twice the scale on the 800 x 800 screen (which it does not fit).
TEST(HighDensity, TheWindowLiesOnTheScreen) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    const QRect free = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    const qreal scale = FittingScale(free);
    EXPECT_TRUE(free.contains(frame)) << "frame " << frame << " on a screen of " << free;
    EXPECT_EQ(frame.width(), qRound(475 * scale));
    EXPECT_EQ(frame.height(), qRound(480 * scale));
    EXPECT_EQ(frame.left(), std::min(221, free.right() + 1 - frame.width()));
    EXPECT_EQ(frame.top(), std::min(154, free.bottom() + 1 - frame.height()));
}

} // namespace
