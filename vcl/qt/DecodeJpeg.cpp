// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Pictures.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace {

// libjpeg reports a fault by calling error_exit, and damaged data by a warning; both come back
// here through the jump, never ending the process.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void Fail(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void Warn(j_common_ptr info, int level) {
    if (level < 0)
        Fail(info);
}

// No object with a destructor lives in this frame, so the jump skips nothing. The image that
// the decoder fills belongs to the caller.
bool Decode(jpeg_decompress_struct& info, ErrorManager& errors, QByteArrayView bytes,
            QImage& image) {
    if (setjmp(errors.jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > unsigned(MaximumPictureSide) ||
        info.image_height > unsigned(MaximumPictureSide)) {
        std::snprintf(errors.message, sizeof errors.message, "a JPEG of %ux%u pixels is too large",
                      info.image_width, info.image_height);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "no memory for the picture");
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(QByteArrayView bytes, QString* error) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Fail;
    errors.base.emit_message = Warn;
    QImage image;
    const bool decoded = Decode(info, errors, bytes, image);
    // Safe also when the decompressor was never fully created: it frees only what it has.
    jpeg_destroy_decompress(&info);
    if (decoded)
        return image;
    if (error)
        *error = QString::fromLatin1(errors.message);
    return {};
}
