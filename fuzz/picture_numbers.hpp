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
    const std::map<std::uint32_t, std::uint8_t> numberOf = icntool::ColourNumberOf(colours);
    std::vector<std::uint8_t> numbers;
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4) {
        const std::uint8_t* p = &picture.rgba[i];
        const auto found = numberOf.find(icntool::ColourKey(p[0], p[1], p[2]));
        if (p[3] != 255 || found == numberOf.end()) return std::nullopt;
        numbers.push_back(found->second);
    }
    return numbers;
}

}  // namespace kelp::fuzz
