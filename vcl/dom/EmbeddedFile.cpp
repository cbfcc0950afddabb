// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/EmbeddedFile.h"

namespace {
// Set before any constructor runs, so that files may be made in any order at start-up.
constinit const EmbeddedFile* files = nullptr;
} // namespace

EmbeddedFile::EmbeddedFile(const char* path, const unsigned char* data, std::size_t size)
    : path_(path), data_(data), size_(size), next_(files) {
    files = this;
}

const EmbeddedFile* EmbeddedFile::Find(std::string_view path) {
    for (const EmbeddedFile* file = files; file; file = file->next_)
        if (file->path_ == path)
            return file;
    return nullptr;
}
