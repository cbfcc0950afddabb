// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "ShownForm.h"
#include "vcl/TControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtMath>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <utility>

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

// The first and one past the last column of an image that holds ink, in the rows and columns of
// area; ink is what the predicate says of a pixel.
template <class Ink>
std::pair<int, int> InkColumns(const QImage& image, const QRect& area, Ink ink) {
    int first = area.right() + 1, end = area.left();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(image.pixel(x, y))) {
                first = std::min(first, x);
                end = std::max(end, x + 1);
            }
    return {first, end};
}

// How wide a caption is in the device's pixels, drawn alone, unclipped, in a control's font.
int CaptionWidth(const QAbstractButton& control, qreal ratio) {
    const QFontMetrics metrics(control.font());
    QImage image(QSize(metrics.horizontalAdvance(control.text()) + 4 * metrics.height(),
                       2 * metrics.height()) *
                     ratio,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(control.font());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(metrics.height(), metrics.ascent()), control.text());
    painter.end();
    const auto [first, end] =
        InkColumns(image, image.rect(), [](QRgb pixel) { return qAlpha(pixel) >= 96; });
    return end - first;
}

// Where a control's caption lies in shown, an image of the device's pixels at ratio in which the
// control is drawn at offset and whose background is of that grey: how wide it is drawn, how wide
// it is drawn alone in the control's font, and where its ink and the caption's part of the control
// end.
struct CaptionInk {
    int drawn, whole, end, edge;
};

CaptionInk DrawnCaption(const QImage& shown, const QAbstractButton& control, QPoint offset,
                        qreal ratio, int background) {
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = control.text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&control))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&control))
        contents = QStyle::SE_RadioButtonContents;
    // The caption's part of the control, the check mark or the bevel left out, in the device's
    // pixels of the image.
    QRect area = control.style()->subElementRect(contents, &option, &control);
    if (contents != QStyle::SE_PushButtonContents)
        area.setRight(control.width() - 1);
    area.translate(offset);
    const QRect device(
        QPoint(qCeil(area.left() * ratio), qCeil(area.top() * ratio)),
        QPoint(qFloor((area.right() + 1) * ratio) - 1, qFloor((area.bottom() + 1) * ratio) - 1));
    const auto [first, end] = InkColumns(
        shown, device, [background](QRgb pixel) { return qGray(pixel) <= background - 96; });
    const CaptionInk ink{end - first, CaptionWidth(control, ratio), end, device.right() + 1};
    std::cout << control.text().toStdString() << " at " << control.font().pixelSize()
              << " px: drawn " << ink.drawn << " px of " << ink.whole << " within "
              << device.width() << "\n";
    return ink;
}

// Every caption lies whole inside its control, at any scale the window is laid out at. The suite
// runs this at each scale it runs in, and under Wine at several settings of Windows' DPI on
// screens that the window fits and does not fit.
TEST(HighDensity, EveryCaptionIsDrawnWhole) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    // Without the focus mark, and drawn now rather than at the screen's next frame, which the
    // grab below could come before.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    form->repaint();
    const qreal ratio = form->devicePixelRatio();
    // What the screen shows of the window; the offscreen platform's screen holds only the
    // window's pixels, so there the window is drawn as it draws itself onto the screen.
    QImage shown = form->screen()->grabWindow(form->winId()).toImage();
    if (shown.size() != form->size() * ratio)
        shown = form->grab().toImage();
    shown = shown.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), form->size() * ratio) << "the window as the screen shows it";
    const int background = qGray(shown.pixel(1, 1));
    std::cout << "layout scale " << form->LayoutScale() << ", pixel ratio " << ratio << ", "
              << form->font().pixelSize() << " px font\n";
    int captions = 0;
    for (const QAbstractButton* control : form->findChildren<QAbstractButton*>()) {
        if (control->text().isEmpty())
            continue;
        ++captions;
        const CaptionInk ink = DrawnCaption(shown, *control, control->pos(), ratio, background);
        EXPECT_GE(ink.drawn, ink.whole - 1) << control->text().toStdString() << " is cut off";
        EXPECT_LT(ink.end, ink.edge)
            << control->text().toStdString() << " reaches its control's edge";
    }
    EXPECT_EQ(captions, 7);
}

// A caption said to fit in a font is drawn whole in it, whether that was told by drawing it or, on
// a screen of the window's own pixels, by its font's metrics alone; from the smallest size to
// sizes at which no caption fits any more, in the window's face and in the system's sans-serif,
// which comes in every size where the window's may be a bitmap face of a few. (Filling its room,
// a caption may touch the room's end.)
TEST(HighDensity, ACaptionSaidToFitIsDrawnWholeInThatFont) {
    auto form = ShownForm();
    ASSERT_TRUE(form);
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    const qreal ratio = form->devicePixelRatio();
    const int background = qGray(form->grab().toImage().pixel(1, 1));
    QFont sansSerif = form->font();
    sansSerif.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    int fitting = 0, tooLarge = 0;
    for (QAbstractButton* control : form->findChildren<QAbstractButton*>()) {
        const auto* caption = dynamic_cast<const TButtonControl*>(control);
        ASSERT_TRUE(caption);
        const QFont designed = control->font();
        for (const QFont& face : {designed, sansSerif})
            for (int size = 6; size <= 40; ++size) {
                QFont font = face;
                font.setPixelSize(size);
                if (!caption->CaptionFits(font)) {
                    ++tooLarge;
                    continue;
                }
                ++fitting;
                static_cast<QWidget*>(control)->setFont(font);
                const QImage shown =
                    control->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const CaptionInk ink = DrawnCaption(shown, *control, {}, ratio, background);
                EXPECT_GE(ink.drawn, ink.whole - 1)
                    << control->text().toStdString() << " is cut off at " << size << " px";
            }
        static_cast<QWidget*>(control)->setFont(designed);
    }
    EXPECT_GT(fitting, 0);
    EXPECT_GT(tooLarge, 0);
}

} // namespace
