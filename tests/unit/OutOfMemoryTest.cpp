// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "PictureBytes.h"
#include "vcl/Pictures.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Decoder = QImage (*)(QByteArrayView, QString*);

// Decodes with the address space capped a little above what the process has mapped, writes the
// error to standard error and ends the process: with status 0 if there was no picture.
[[noreturn]] void DecodeWithLittleMemory(Decoder decode, const QByteArray& bytes) {
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * rlim_t(sysconf(_SC_PAGESIZE)) + (16 << 20);
    const rlimit addressSpace{limit, limit};
    setrlimit(RLIMIT_AS, &addressSpace);
    QString error;
    const bool refused = decode(bytes, &error).isNull();
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::_Exit(refused ? 0 : 1);
}

// A picture within the bounds whose pixels find no memory: 64 MiB for 4096 by 4096.
TEST(OutOfMemory, EachDecoderSaysSoInsteadOfAPicture) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' allocator reserves its address space up front";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DecodeWithLittleMemory(DecodeJpeg, Claiming(4096, 4096)),
                testing::ExitedWithCode(0), "no memory for the picture\n$");
    EXPECT_EXIT(DecodeWithLittleMemory(DecodeBitmap, Bitmap({.width = 4096, .height = 4096})),
                testing::ExitedWithCode(0), "no memory for the picture\n$");
}

} // namespace
