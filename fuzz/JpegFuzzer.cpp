// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Any bytes as a JPEG: a picture or an error, never a crash, a stray read or a huge allocation.

#include "vcl/Pictures.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const QImage image =
        DecodeJpeg(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), &error);
    if (image.isNull() == error.isEmpty())
        __builtin_trap(); // a picture comes without an error, a failure always with one
    return 0;
}
