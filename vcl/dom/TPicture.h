// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/FormDefinition.h"
#include "vcl/Text.h"

#include <emscripten/val.h>
#include <functional>
#include <map>
#include <memory>
#include <string>

// A picture file's bytes handed to the browser, which decodes and shows it from the URL, for as
// long as a picture holds it.
class PictureUrl {
public:
    PictureUrl(const std::uint8_t* bytes, std::size_t size, const char* type);
    PictureUrl(const PictureUrl&) = delete;
    PictureUrl& operator=(const PictureUrl&) = delete;

    // The URL as a string of the browser's, which the page takes as it is.
    const emscripten::val& Url() const { return url_; }

private:
    emscripten::val url_;
};

// The pictures of one window, each handed to the browser once: the same bytes, such as one room
// shown twice, share one URL.
class PictureCache {
public:
    // The picture a definition holds, or none and the reason in *error.
    std::shared_ptr<PictureUrl> Find(const Bytes& data, std::string* error);

private:
    // Pictures of different sizes differ: most are told apart without reading their bytes.
    struct SizeThenBytes {
        bool operator()(const Bytes& one, const Bytes& other) const;
    };
    std::map<Bytes, std::weak_ptr<PictureUrl>, SizeThenBytes> urls_;
};

// A picture: what a TImage shows, or a window's icon.
class TPicture : public TObject {
public:
    // The URL of the picture, null for none.
    emscripten::val Url() const { return data_ ? data_->Url() : emscripten::val::null(); }
    // Takes the picture a window definition holds; returns why it cannot, or nothing.
    std::string Load(const Bytes& data, PictureCache& cache);

    // What the picture's owner does when it changes.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    std::shared_ptr<PictureUrl> data_;
    std::function<void()> onChange_;
};
