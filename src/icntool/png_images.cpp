// SPDX-License-Identifier: MIT
// PNG through libpng's simplified interface, which reports errors by its
// results rather than by longjmp.
#include "icntool/png_images.hpp"

#include <png.h>

namespace kelp::icntool {

namespace {

// A png_image freed when it goes.
class PngImage {
public:
    PngImage() { image_.version = PNG_IMAGE_VERSION; }
    ~PngImage() { png_image_free(&image_); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
    png_image* get() { return &image_; }
    png_image* operator->() { return &image_; }

private:
    png_image image_{};
};

// Writes the image to memory: once for the size, once for the bytes.
std::vector<std::uint8_t> WriteToMemory(PngImage& image, const void* pixels, int rowStride,
                                        const void* colourMap) {
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(image.get(), nullptr, &size, 0, pixels, rowStride, colourMap)) {
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(image.get(), bytes.data(), &size, 0, pixels, rowStride,
                                   colourMap)) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

// Whether every pixel of an indexed PNG has an index within its palette
// (libpng would show one beyond it as colour 0); otherwise the first pixel
// that has not is named. A PNG that is not indexed passes.
Result<void> IndicesWithinPalette(std::span<const std::uint8_t> bytes) {
    PngImage image;
    if (!png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size())) {
        return Fail(image->message);
    }
    if ((image->format & PNG_FORMAT_FLAG_COLORMAP) == 0) return {};
    // Read as a colour map, the pixels keep the file's indices.
    image->format = PNG_FORMAT_RGBA_COLORMAP;
    std::vector<std::uint8_t> indices(PNG_IMAGE_SIZE(*image.get()));
    std::vector<std::uint8_t> map(PNG_IMAGE_COLORMAP_SIZE(*image.get()));
    if (!png_image_finish_read(image.get(), nullptr, indices.data(), 0, map.data())) {
        return Fail(image->message);
    }
    const std::size_t width = image->width;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < image->colormap_entries) continue;
        const std::size_t entries = image->colormap_entries;
        return Fail("the pixel at (" + std::to_string(i % width) + ", " +
                    std::to_string(i / width) + ") has index " + std::to_string(indices[i]) +
                    ", but the palette holds only " + std::to_string(entries) +
                    (entries == 1 ? " colour" : " colours"));
    }
    return {};
}

}  // namespace

Result<RgbaPicture> DecodePng(std::span<const std::uint8_t> bytes, const SizeCheck& check) {
    PngImage image;
    if (!png_image_begin_read_from_memory(image.get(), bytes.data(), bytes.size())) {
        return Fail(image->message);
    }
    RgbaPicture picture;
    picture.width = static_cast<int>(image->width);
    picture.height = static_cast<int>(image->height);
    if (const Result<void> taken = check(picture.width, picture.height); !taken) {
        return taken.failure();
    }
    if (const Result<void> indices = IndicesWithinPalette(bytes); !indices) {
        return indices.failure();
    }
    image->format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(*image.get()));
    if (!png_image_finish_read(image.get(), nullptr, picture.rgba.data(), 0, nullptr)) {
        return Fail(image->message);
    }
    return picture;
}

std::vector<std::uint8_t> EncodeIndexedPng(int width, int height,
                                           std::span<const std::uint8_t> colourNumbers,
                                           const Colours& colours) {
    std::vector<std::uint8_t> map;
    for (const Colour& c : colours) {
        map.insert(map.end(), {c.red, c.green, c.blue});
    }
    PngImage image;
    image->width = static_cast<png_uint_32>(width);
    image->height = static_cast<png_uint_32>(height);
    // With 16 colour-map entries libpng writes 4 bits a pixel.
    image->format = PNG_FORMAT_RGB_COLORMAP;
    image->colormap_entries = 16;
    return WriteToMemory(image, colourNumbers.data(), width, map.data());
}

std::vector<std::uint8_t> EncodeRgbPng(const RgbPicture& picture) {
    PngImage image;
    image->width = static_cast<png_uint_32>(picture.width);
    image->height = static_cast<png_uint_32>(picture.height);
    image->format = PNG_FORMAT_RGB;
    return WriteToMemory(image, picture.rgb.data(), picture.width * 3, nullptr);
}

std::vector<std::uint8_t> EncodeRgbaPng(const RgbaPicture& picture) {
    PngImage image;
    image->width = static_cast<png_uint_32>(picture.width);
    image->height = static_cast<png_uint_32>(picture.height);
    image->format = PNG_FORMAT_RGBA;
    return WriteToMemory(image, picture.rgba.data(), picture.width * 4, nullptr);
}

}  // namespace kelp::icntool
