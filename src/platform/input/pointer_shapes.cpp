// SPDX-License-Identifier: MIT
#include "platform/input/pointer_shapes.hpp"

#include <string>

#include "platform/graphics/image_buffer.hpp"

namespace kelp {

namespace {

// clang-format off
constexpr PointerPicture kMouse = {
    "8888888888888888",
    "8666666666666668",
    "8666666666666668",
    "866666EEEE666668",
    "866666EEEE666668",
    "866666EEEE666668",
    "8666668888666668",
    "8888668888668888",
    "8878888888888788",
    "8878666886668788",
    "8676666886666768",
    "8676666886666768",
    "8676666886666768",
    "8676666886666768",
    "8676666886666768",
    "8676666886666768",
    "8676666886666768",
    "8677777887777768",
    "8666666666666668",
    "8888888888888888",
};

constexpr PointerPicture kHand = {
    "...8............",
    "..7888..........",
    "888FF1888.......",
    "..81FFFF78......",
    "..8F787F7788....",
    "..8FF78888FF8...",
    "..87778FFFFFF8..",
    "...888FFFFFFFF8.",
    "....8FFFFFFFFF8.",
    ".....8FFFFFFFF8.",
    "......8FFFFFFF8.",
    ".......88FFF8FF8",
    ".........888.8F8",
    ".............8F8",
    ".............8F8",
    ".............8F8",
    "........8...8F8.",
    ".......8F888F8..",
    ".......8FFFF8...",
    "........8888....",
};
// clang-format on

// The picture with every pixel passed through f, as an image buffer.
template <class F>
std::vector<std::uint8_t> Convert(const PointerPicture& picture, F f) {
    // The text grows to 20 rows of 16 characters, each row closed by a newline, which makes 340
    // characters.
    std::string text;
    for (std::string_view row : picture) {
        for (char c : row)
            text += f(c);
        text += '\n';
    }
    return image::FromPicture(text);
}

}  // namespace

const PointerPicture& PointerShapePicture(int k) {
    // Any k but 2, 0 included, gives the mouse. The reference stays valid for the whole run, as
    // both pictures are constants.
    return k == 2 ? kHand : kMouse;
}

std::vector<std::uint8_t> PointerShapeImage(int k) {
    // A see-through pixel must be 0 here, because XOR with 0 leaves the screen as it is. The
    // hand's top row, "...8............", becomes "0008000000000000".
    return Convert(PointerShapePicture(k), [](char c) { return c == '.' ? '0' : c; });
}

// Must stay the counterpart of PointerShapeImage. The hand's top row gives "FFF0FFFFFFFFFFFF": at
// its fourth pixel, screen AND 0 XOR 8 shows 8, and at the others, screen AND 15 XOR 0 keeps the
// screen.
std::vector<std::uint8_t> PointerShapeMask(int k) {
    return Convert(PointerShapePicture(k), [](char c) { return c == '.' ? 'F' : '0'; });
}

}  // namespace kelp
