// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string_view>

// A file built into the program under a path such as ":/window/Form1.dfm", as Qt's resources
// are on the desktop: the build writes each as a source file that defines one of these (see
// cmake/EmbedFile.cmake), and the program opens no file at run time.
class EmbeddedFile {
public:
    EmbeddedFile(const char* path, const unsigned char* data, std::size_t size);

    // The file of that path, or none.
    static const EmbeddedFile* Find(std::string_view path);

    std::string_view Data() const { return {reinterpret_cast<const char*>(data_), size_}; }

private:
    const char* path_;
    const unsigned char* data_;
    std::size_t size_;
    const EmbeddedFile* next_;
};
