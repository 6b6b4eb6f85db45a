// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kelp::icntool {

// Little-endian numbers of BMP and ICO files, read at offsets already
// checked to be within the bytes, and written at the end of a file.
inline std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

inline std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) |
           (std::uint32_t{b[at + 2]} << 16) | (std::uint32_t{b[at + 3]} << 24);
}

inline void PutBytes(std::vector<std::uint8_t>& to, std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i)
        to.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void Put16(std::vector<std::uint8_t>& to, std::uint32_t v) {
    PutBytes(to, v, 2);
}

inline void Put32(std::vector<std::uint8_t>& to, std::uint32_t v) {
    PutBytes(to, v, 4);
}

}  // namespace kelp::icntool
