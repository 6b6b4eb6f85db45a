#pragma once

// Icon files made from text pictures, shared by the icon-file tests.

#include <string>

#include "icons/temp_dir.hpp"
#include "platform/image_buffer.hpp"

namespace kelp::test {

// The ImageBuffer of a text picture whose rows may be indented.
inline Bytes Picture(const std::string& picture) {
    std::string rows;
    bool lineStart = true;
    for (char c : picture) {
        if (lineStart && (c == ' ' || c == '\t')) continue;
        lineStart = c == '\n';
        rows += c;
    }
    return image::FromPicture(rows);
}

// Three icons of different sizes: 3 x 2 (14 bytes), 10 x 2 (two bytes per
// plane row, 22 bytes) and 9 x 1 (14 bytes).
inline Bytes IconA() {
    return Picture(R"(
        123
        456)");
}
inline Bytes IconB() {
    return Picture(R"(
        0123456789
        FEDCBA9876)");
}
inline Bytes IconC() {
    return Picture("F0F0F0F0F\n");
}

// The first bytes of a buffer: a file cut short.
inline Bytes Head(const Bytes& bytes, std::size_t length) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
}

// A header (width - 1, height - 1) followed by filler bytes.
inline Bytes Header(std::uint16_t w1, std::uint16_t h1, std::size_t filler) {
    Bytes out{static_cast<std::uint8_t>(w1 & 0xFF), static_cast<std::uint8_t>(w1 >> 8),
              static_cast<std::uint8_t>(h1 & 0xFF), static_cast<std::uint8_t>(h1 >> 8)};
    out.resize(4 + filler, 0);
    return out;
}

// A 256 x 255 icon of 32,646 bytes: the fourth one in a file starts beyond
// byte 65,535.
inline Bytes BigIcon(int offset) {
    return Picture(Pattern(256, 255, offset));
}

}  // namespace kelp::test
