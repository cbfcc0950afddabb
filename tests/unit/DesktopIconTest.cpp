// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "window/TForm1.h"

#include <QGuiApplication>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QList<QSize> SortedSizes(const QIcon& icon) {
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& one, const QSize& other) { return one.width() < other.width(); });
    return sizes;
}

} // namespace

// The window starts with the definition's icon alone, and once its first frame is drawn it
// carries the desktop's icon at each size of the hicolor theme, with its transparent corners, as a
// task bar or window switcher picks one.
TEST(DesktopIcon, TheWindowCarriesEverySizeOnceItsFirstFrameIsDrawn) {
    const QString desktopFileName = QGuiApplication::desktopFileName();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.sweeplet.Sweeplet"));
    TForm1 form;
    EXPECT_EQ(SortedSizes(form.windowIcon()), QList<QSize>{QSize(32, 32)});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QList<QSize> expected;
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256, 512})
        expected << QSize(side, side);
    EXPECT_TRUE(QTest::qWaitFor([&] { return SortedSizes(form.windowIcon()) == expected; }))
        << "sizes: " << SortedSizes(form.windowIcon()).size();
    for (const QSize& size : expected) {
        const QImage image = form.windowIcon().pixmap(size).toImage();
        EXPECT_EQ(image.size(), size);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size.width();
        EXPECT_GT(qAlpha(image.pixel(size.width() / 3, size.height() * 2 / 3)), 0) << size.width();
    }
    QGuiApplication::setDesktopFileName(desktopFileName);
}
