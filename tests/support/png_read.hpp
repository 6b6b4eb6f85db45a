// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelp::test {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // 3 bytes a pixel, row by row
    bool operator==(const RgbImage&) const = default;
};

// Reads a PNG file as 8-bit RGB; nothing when it cannot be read.
std::optional<RgbImage> ReadPng(const std::string& path);

}  // namespace kelp::test
