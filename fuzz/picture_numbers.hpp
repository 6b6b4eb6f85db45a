// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/png_images.hpp"

namespace kelp::fuzz {

// The colour numbers of a picture whose every pixel is an opaque colour of
// the 16; nullopt otherwise.
inline std::optional<std::vector<std::uint8_t>> NumbersOf(const icntool::RgbaPicture& picture,
                                                          const icntool::Colours& colours) {
    std::map<std::uint32_t, std::uint8_t> numberOf;
    for (int c = 15; c >= 0; --c) {
        const icntool::Colour& k = colours[std::size_t(c)];
        numberOf[(std::uint32_t{k.red} << 16) | (std::uint32_t{k.green} << 8) | k.blue] =
            std::uint8_t(c);
    }
    std::vector<std::uint8_t> numbers;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const std::uint8_t* p = &picture.rgba[i];
        const auto found = numberOf.find((std::uint32_t{p[0]} << 16) | (p[1] << 8) | p[2]);
        if (p[3] != 255 || found == numberOf.end()) return std::nullopt;
        numbers.push_back(found->second);
    }
    return numbers;
}

}  // namespace kelp::fuzz
