// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/TPicture.h"

#include <cstring>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>
#include <string_view>

using emscripten::EM_VAL;
using emscripten::val;

namespace {

// The file's type, by its picture class and its first bytes; none, and why, where they are not of
// the kind the class names.
const char* FileType(std::string_view pictureClass, const std::uint8_t* bytes, std::size_t size,
                     std::string* why) {
    if (pictureClass == "TJPEGImage") {
        if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8)
            return "image/jpeg";
        *why = "not a JPEG file";
        return nullptr;
    }
    if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return "image/bmp";
    *why = "not a Windows bitmap";
    return nullptr;
}

// A picture as a window definition stores it: the name of its picture class ("TJPEGImage" or
// "TBitmap") as one length byte and the name, then the file's size as four bytes, little-endian,
// then the file's bytes. The browser decodes the file; what it cannot decode it does not show.
std::string CheckPictureData(const Bytes& data, const char** type, std::size_t* offset) {
    if (data.empty())
        return "no picture class";
    const std::size_t classLength = data[0];
    if (data.size() < 1 + classLength + 4)
        return "the picture's header is cut short";
    const std::string pictureClass(data.begin() + 1, data.begin() + 1 + long(classLength));
    const std::uint8_t* sizeBytes = data.data() + 1 + classLength;
    const std::uint32_t size = std::uint32_t(sizeBytes[0]) | std::uint32_t(sizeBytes[1]) << 8 |
                               std::uint32_t(sizeBytes[2]) << 16 |
                               std::uint32_t(sizeBytes[3]) << 24;
    *offset = 1 + classLength + 4;
    const std::size_t held = data.size() - *offset;
    if (size != held)
        return pictureClass + " says " + std::to_string(size) + " bytes but holds " +
               std::to_string(held);
    if (pictureClass != "TJPEGImage" && pictureClass != "TBitmap")
        return "unknown picture class '" + pictureClass + "'";
    std::string why;
    *type = FileType(pictureClass, data.data() + *offset, held, &why);
    if (!*type)
        return pictureClass + " bytes do not decode: " + why;
    return {};
}

} // namespace

// A data: URL of the file's bytes, made in one call into the browser. A blob: URL would be
// registered with the browser's other processes, which the page waits for while the window is
// built; a data: URL holds the bytes itself and needs nothing freed.
EM_JS(EM_VAL, vcl_picture_url, (const std::uint8_t* bytes, std::size_t size, const char* type), {
    let text = "";
    for (let at = 0; at < size; at += 8192)
        text += String.fromCharCode.apply(
            null, HEAPU8.subarray(bytes + at, bytes + Math.min(size, at + 8192)));
    return Emval.toHandle("data:" + UTF8ToString(type) + ";base64," + btoa(text));
});

PictureUrl::PictureUrl(const std::uint8_t* bytes, std::size_t size, const char* type)
    : url_(val::take_ownership(vcl_picture_url(bytes, size, type))) {}

bool PictureCache::SizeThenBytes::operator()(const Bytes& one, const Bytes& other) const {
    if (one.size() != other.size())
        return one.size() < other.size();
    return !one.empty() && std::memcmp(one.data(), other.data(), one.size()) < 0;
}

std::shared_ptr<PictureUrl> PictureCache::Find(const Bytes& data, std::string* error) {
    if (std::shared_ptr<PictureUrl> known = urls_[data].lock())
        return known;
    const char* type = nullptr;
    std::size_t offset = 0;
    if (std::string why = CheckPictureData(data, &type, &offset); !why.empty()) {
        urls_.erase(data);
        *error = why;
        return nullptr;
    }
    auto url = std::make_shared<PictureUrl>(data.data() + offset, data.size() - offset, type);
    urls_[data] = url;
    return url;
}

std::string TPicture::Load(const Bytes& data, PictureCache& cache) {
    std::string error;
    std::shared_ptr<PictureUrl> url = cache.Find(data, &error);
    if (!url)
        return error;
    if (url == data_)
        return {};
    data_ = std::move(url);
    if (onChange_)
        onChange_();
    return {};
}
