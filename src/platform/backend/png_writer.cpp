// SPDX-License-Identifier: MIT
#include "platform/backend/png_writer.hpp"

#include <png.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/graphics.hpp"

namespace kelp {

// Turns the 16-colour frame into packed 24-bit RGB in memory, top row first, then hands the whole
// buffer to libpng in one call.
bool SaveFramePng(const Graphics& graphics, const std::string& path) {
    const int width = graphics.width();
    const int height = graphics.height();

    std::array<Rgb, 16> colours;
    for (int c = 0; c < 16; ++c)
        colours[c] = graphics.displayColour(c);

    // Casting the width first makes the whole product std::size_t, not int; a 640 x 350 frame
    // takes 672000 bytes.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
    std::size_t at = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The mask keeps the index inside the 16 entries: a value of 17 would read entry 1.
            const Rgb& colour = colours[graphics.pixel(x, y) & 15];
            rgb[at++] = static_cast<std::uint8_t>(colour.red);
            rgb[at++] = static_cast<std::uint8_t>(colour.green);
            rgb[at++] = static_cast<std::uint8_t>(colour.blue);
        }
    }

    // The simplified write API reports errors by its result, without longjmp.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The stride counts components, 1920 for 640 pixels, and being positive it means the top row
    // comes first.
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), width * 3, nullptr) != 0;
    png_image_free(&image);
    return written;
}

}  // namespace kelp
