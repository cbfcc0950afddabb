// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Pictures.h"

#include "Fixtures.h"
#include "PictureBytes.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace {

// Feeds the JPEG, bitmap and stored-picture decoders whole assets, broken bytes and sizes next to
// a limit. The parameterised suites take their bytes from the room and vacuum assets or build them
// in memory, and their bad rows go through ExpectRefused, which wants a null image and one exact
// message. A side of 4097 pixels has to be refused and one of 4096 decoded, so the suites together
// pin the limit from both directions.
bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

using Decoder = QImage (*)(QByteArrayView, QString*);

TEST(DecodeJpeg, ReadsTheRoomPicture) {
    QString error;
    const QImage room = DecodeJpeg(AssetBytes("room.jpg"), &error);
    // Stops here on a refusal, because AllWhite has no pixel to object to in a null image and
    // would return true.
    ASSERT_FALSE(room.isNull()) << error.toStdString();
    EXPECT_EQ(room.size(), QSize(235, 215));
    EXPECT_TRUE(AllWhite(room));
}

TEST(DecodeBitmap, ReadsTheVacuumAndTheRubbish) {
    QString error;
    const QImage vacuum = DecodeBitmap(AssetBytes("vacuum.bmp"), &error);
    EXPECT_EQ(vacuum.size(), QSize(66, 57)) << error.toStdString();
    const QImage rubbish = DecodeBitmap(AssetBytes("rubbish.bmp"), &error);
    ASSERT_EQ(rubbish.size(), QSize(44, 38)) << error.toStdString();
    // ASSERT ends the test at the first stray colour instead of reporting up to 44 * 38 = 1672
    // pixels.
    for (int y = 0; y < rubbish.height(); ++y)
        for (int x = 0; x < rubbish.width(); ++x)
            ASSERT_TRUE(rubbish.pixel(x, y) == qRgb(0, 0, 0) ||
                        rubbish.pixel(x, y) == qRgb(255, 255, 255));
}

// Both are read during static initialisation, so AssetBytes is called before main() has set
// anything up.
const QByteArray room = AssetBytes("room.jpg");
const QByteArray vacuum = AssetBytes("vacuum.bmp");

// A white JPEG of that size.
QByteArray Jpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager goes in first because jpeg_create_compress already reports through it. The
    // standard one ends the process on a fatal error, so the calls below have no failure to check.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Null and zero make libjpeg allocate the output itself, and it may move to a larger buffer as
    // the data grows. The address and size are final only after jpeg_finish_compress.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it has to be set before this call.
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // One row serves for the whole picture: three samples of 255 a pixel, 12288 bytes for a width
    // of 4096.
    std::vector<JSAMPLE> row(size_t(width) * 3, 255);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the data, since the buffer is malloc's and jpeg_destroy_compress leaves it to the
    // caller to free.
    const QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

// Overwrites up to 16 bytes from the given place, stopping at the end of the data. The array comes
// by value, so the caller's bytes stay whole.
QByteArray Damaged(QByteArray bytes, qsizetype at) {
    for (qsizetype i = at; i < at + 16 && i < bytes.size(); ++i)
        bytes[i] = char(0xA5);
    return bytes;
}

// The name becomes part of the test's name, so it must be unique in its suite and hold just
// letters, digits and underscores. The message is the whole text expected, not a part of it.
struct BadPicture {
    const char* name;
    QByteArray bytes;
    const char* message;
};

// Neither check ends the test, so a wrong message is reported even when a picture came back.
void ExpectRefused(Decoder decode, const BadPicture& picture) {
    QString error;
    EXPECT_TRUE(decode(picture.bytes, &error).isNull());
    EXPECT_EQ(error, picture.message);
}

// libjpeg's own messages come through as they are; a few of them stand for the rest.
class BrokenJpeg : public testing::TestWithParam<BadPicture> {};

TEST_P(BrokenJpeg, ReturnsAnErrorInsteadOfAPicture) {
    ExpectRefused(DecodeJpeg, GetParam());
}

// The damage starts right after the frame marker's two bytes, so the length reads 0xA5A5, or
// 42405, which cannot match the header's component count. The Claiming rows alter just the size in
// the header, and the message they expect names that size, so the limit has to be checked before
// the data that no longer fits it is missed.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenJpeg,
    testing::Values(
        BadPicture{"Empty", {}, "Empty input file"},
        BadPicture{"NotAJpeg", "BM not a jpeg at all", "Not a JPEG file: starts with 0x42 0x4d"},
        BadPicture{"TruncatedInTheHeader", room.left(100), "Premature end of JPEG file"},
        BadPicture{"TruncatedInTheData", room.left(room.size() - 40), "Premature end of JPEG file"},
        BadPicture{"DamagedFrameHeader", Damaged(room, room.indexOf("\xFF\xC0") + 2),
                   "Bogus marker length"},
        BadPicture{"OneColumnWiderThanTheLimit", Claiming(4097, 215),
                   "a JPEG of 4097x215 pixels is too large"},
        BadPicture{"OneRowTallerThanTheLimit", Claiming(235, 4097),
                   "a JPEG of 235x4097 pixels is too large"},
        BadPicture{"ClaimsSixtyThousandSquare", Claiming(60000, 60000),
                   "a JPEG of 60000x60000 pixels is too large"}),
    ByRowName());

// Every message of the bitmap reader but the one for a lack of memory, which has a test of its own.
class BrokenBitmap : public testing::TestWithParam<BadPicture> {};

TEST_P(BrokenBitmap, ReturnsAnErrorInsteadOfAPicture) {
    ExpectRefused(DecodeBitmap, GetParam());
}

// The headers take 14 + 40 = 54 bytes: 53 are too few to be a bitmap, while 54 pass as headers and
// fail for want of pixels. Bitmap() adds no pixels for 60000 by 60000, which would take 180000 *
// 60000 bytes, yet the row expects the bounds message, so bounds come before length. A negative
// height is reported without its sign, a negative width with it. The compressed row has all its
// 200 * 57 pixel bytes, so it gets as far as Qt's own decoding.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenBitmap,
    testing::Values(BadPicture{"Empty", {}, "not a Windows bitmap"},
                    BadPicture{"ShorterThanItsHeaders", vacuum.left(53), "not a Windows bitmap"},
                    BadPicture{"AJpeg", room, "not a Windows bitmap"},
                    BadPicture{"CoreHeader", Bitmap({.width = 66, .height = 57, .headerSize = 12}),
                               "an unsupported bitmap header"},
                    BadPicture{"OneColumnWiderThanTheLimit", Bitmap({.width = 4097, .height = 1}),
                               "a bitmap of 4097x1 pixels is out of bounds"},
                    BadPicture{"OneRowTallerThanTheLimit", Bitmap({.width = 1, .height = 4097}),
                               "a bitmap of 1x4097 pixels is out of bounds"},
                    BadPicture{"NoColumns", Bitmap({.width = 0, .height = 57}),
                               "a bitmap of 0x57 pixels is out of bounds"},
                    BadPicture{"NoRows", Bitmap({.width = 66, .height = 0}),
                               "a bitmap of 66x0 pixels is out of bounds"},
                    BadPicture{"NegativeWidth", Bitmap({.width = -66, .height = 57}),
                               "a bitmap of -66x57 pixels is out of bounds"},
                    BadPicture{"SixtyThousandSquare", Bitmap({.width = 60000, .height = 60000}),
                               "a bitmap of 60000x60000 pixels is out of bounds"},
                    BadPicture{"SidesThatOverflow",
                               Bitmap({.width = 0x7FFFFFFF, .height = -0x7FFFFFFF}),
                               "a bitmap of 2147483647x2147483647 pixels is out of bounds"},
                    BadPicture{"Truncated", vacuum.left(5000), "the bitmap is cut short"},
                    BadPicture{"HeadersOnly", vacuum.left(54), "the bitmap is cut short"},
                    BadPicture{"CompressionThatQtRefuses",
                               Bitmap({.width = 66, .height = 57, .compression = 1}),
                               "the bitmap's bytes do not decode"}),
    ByRowName());

// Carries its decoder, unlike BadPicture, so that one suite can cover both formats.
struct PictureAtALimit {
    const char* name;
    Decoder decode;
    QByteArray bytes;
    QSize size;
};

class LargestPicture : public testing::TestWithParam<PictureAtALimit> {};

TEST_P(LargestPicture, IsStillDecoded) {
    QString error;
    const QImage image = GetParam().decode(GetParam().bytes, &error);
    // A refused picture has size 0x0, so this one comparison catches a refusal as well and prints
    // its reason.
    EXPECT_EQ(image.size(), GetParam().size) << error.toStdString();
}

// The other side is 1 in each row, which reaches the limit with little data: the tall bitmap pads
// each row to 4 bytes and holds 16384 bytes of pixels.
INSTANTIATE_TEST_SUITE_P(
    EachSide, LargestPicture,
    testing::Values(PictureAtALimit{"JpegAsWideAsAllowed", DecodeJpeg, Jpeg(4096, 1), {4096, 1}},
                    PictureAtALimit{"JpegAsTallAsAllowed", DecodeJpeg, Jpeg(1, 4096), {1, 4096}},
                    PictureAtALimit{"BitmapAsWideAsAllowed",
                                    DecodeBitmap,
                                    Bitmap({.width = 4096, .height = 1}),
                                    {4096, 1}},
                    PictureAtALimit{"BitmapAsTallAsAllowed",
                                    DecodeBitmap,
                                    Bitmap({.width = 1, .height = 4096}),
                                    {1, 4096}}),
    ByRowName());

// A picture as a definition stores it: the picture class, the size, the bytes.
class BrokenPictureData : public testing::TestWithParam<BadPicture> {};

TEST_P(BrokenPictureData, ReturnsAnErrorInsteadOfAPicture) {
    ExpectRefused(DecodePictureData, GetParam());
}

// The size field of a TBitmap starts at offset 8, so keeping 10 bytes cuts it in two, and a 5
// written there contradicts the single byte that follows. When the inner decoder refuses, its
// message is expected unchanged behind the name of the picture class.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenPictureData,
    testing::Values(BadPicture{"Empty", {}, "no picture class"},
                    BadPicture{"SizeCutShort", PictureData("TBitmap", {}).left(10),
                               "the picture's header is cut short"},
                    BadPicture{"SizeDisagrees", PictureData("TBitmap", "B").replace(8, 1, "\x05"),
                               "TBitmap says 5 bytes but holds 1"},
                    BadPicture{"UnknownPictureClass", PictureData("TGIFImage", "GIF89a"),
                               "unknown picture class 'TGIFImage'"},
                    BadPicture{"TruncatedBitmap", PictureData("TBitmap", vacuum.left(3000)),
                               "TBitmap bytes do not decode: the bitmap is cut short"},
                    BadPicture{"JpegCalledABitmap", PictureData("TBitmap", room),
                               "TBitmap bytes do not decode: not a Windows bitmap"},
                    BadPicture{"TruncatedJpeg", PictureData("TJPEGImage", room.left(700)),
                               "TJPEGImage bytes do not decode: Premature end of JPEG file"}),
    ByRowName());

} // namespace
