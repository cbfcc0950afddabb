/*
 * Checks the two picture decoders on the committed pictures and on copies spoiled in memory. A
 * good picture is judged by size and pixels, a bad one by a null image together with an exact
 * error text. The helpers cut, overwrite or patch header fields of a good file, so each fault is
 * met in otherwise genuine data.
 */
#include "vcl/Pictures.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

namespace {

// True for an image without pixels as well, so the caller has to rule out a null image first.
bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

TEST(DecodeJpeg, ReadsTheRoomPicture) {
    QString error;
    const QImage room = DecodeJpeg(AssetBytes("room.jpg"), &error);
    ASSERT_FALSE(room.isNull()) << error.toStdString();
    EXPECT_EQ(room.size(), QSize(235, 215));
    EXPECT_TRUE(AllWhite(room));
}

// Works on its own copy and overwrites up to 16 bytes from the given position, stopping at the end
// of the array. Starting two bytes after the frame marker, it hits the length field first.
QByteArray Damaged(QByteArray bytes, qsizetype at) {
    for (qsizetype i = at; i < at + 16 && i < bytes.size(); ++i)
        bytes[i] = char(0xA5);
    return bytes;
}

// A JPEG that claims a size no window needs.
QByteArray Claiming(int width, int height) {
    QByteArray bytes = AssetBytes("room.jpg");
    // The marker FF C0 must be present, as the offsets count from it: two bytes of marker, two of
    // length, one of precision, then height before width.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    // JPEG stores these high byte first: 60000 is 0xEA60, written as EA and then 60.
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width);
    return bytes;
}

struct BadJpeg {
    const char* name;
    QByteArray bytes;
    const char* message;
};

class BrokenJpeg : public testing::TestWithParam<BadJpeg> {};

TEST_P(BrokenJpeg, ReturnsAnErrorInsteadOfAPicture) {
    QString error;
    EXPECT_TRUE(DecodeJpeg(GetParam().bytes, &error).isNull());
    EXPECT_EQ(error, GetParam().message);
}

// The rows derive their faults from this picture; losing even the last 40 bytes must give an
// error, not a partial picture.
const QByteArray room = AssetBytes("room.jpg");

INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenJpeg,
    testing::Values(
        BadJpeg{"Empty", {}, "Empty input file"},
        BadJpeg{"NotAJpeg", "BM not a jpeg at all", "Not a JPEG file: starts with 0x42 0x4d"},
        BadJpeg{"TruncatedInTheHeader", room.left(100), "Premature end of JPEG file"},
        BadJpeg{"TruncatedInTheData", room.left(room.size() - 40), "Premature end of JPEG file"},
        BadJpeg{"DamagedFrameHeader", Damaged(room, room.indexOf("\xFF\xC0") + 2),
                "Bogus marker length"},
        BadJpeg{"ClaimsSixtyThousandSquare", Claiming(60000, 60000),
                "a JPEG of 60000x60000 pixels is too large"}),
    ByRowName());

TEST(DecodeBitmap, ReadsTheVacuumAndTheRubbish) {
    QString error;
    const QImage vacuum = DecodeBitmap(AssetBytes("vacuum.bmp"), &error);
    EXPECT_EQ(vacuum.size(), QSize(66, 57)) << error.toStdString();
    const QImage rubbish = DecodeBitmap(AssetBytes("rubbish.bmp"), &error);
    // Fatal, unlike the check above, because the loop relies on the size.
    ASSERT_EQ(rubbish.size(), QSize(44, 38)) << error.toStdString();
    for (int y = 0; y < rubbish.height(); ++y)
        for (int x = 0; x < rubbish.width(); ++x)
            ASSERT_TRUE(rubbish.pixel(x, y) == qRgb(0, 0, 0) ||
                        rubbish.pixel(x, y) == qRgb(255, 255, 255));
}

// Patches width at offset 18 and height at offset 22 of the bitmap header, low byte first: 60000
// becomes 60 EA 00 00.
QByteArray WithSize(qint32 width, qint32 height) {
    QByteArray bytes = AssetBytes("vacuum.bmp");
    for (int shift = 0; shift < 32; shift += 8) {
        bytes[18 + shift / 8] = char((width >> shift) & 0xFF);
        bytes[22 + shift / 8] = char((height >> shift) & 0xFF);
    }
    return bytes;
}

TEST(DecodeBitmap, RefusesDamagedAndOversizedBitmaps) {
    // A cut at 54 bytes leaves just the two headers. A negative height marks a bitmap stored top
    // row first, and the message gives it without the sign. In "0x57" the text is zero by 57, not
    // a hex number.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"truncated", AssetBytes("vacuum.bmp").left(5000), "the bitmap is cut short"},
        {"header only", AssetBytes("vacuum.bmp").left(54), "the bitmap is cut short"},
        {"not a bitmap", AssetBytes("room.jpg"), "not a Windows bitmap"},
        {"huge", WithSize(60000, 60000), "a bitmap of 60000x60000 pixels is out of bounds"},
        {"overflowing", WithSize(0x7FFFFFFF, -0x7FFFFFFF),
         "a bitmap of 2147483647x2147483647 pixels is out of bounds"},
        {"empty", WithSize(0, 57), "a bitmap of 0x57 pixels is out of bounds"},
    };
    // The rows share one test, so each check prints the row's name to tell which failed.
    for (const auto& bitmap : cases) {
        QString error;
        EXPECT_TRUE(DecodeBitmap(bitmap.bytes, &error).isNull()) << bitmap.name;
        EXPECT_EQ(error, bitmap.message) << bitmap.name;
    }
}

} // namespace
