// SPDX-License-Identifier: MIT
// PNG files: written through libpng's simplified interface, read through
// its regular one, which gives the samples as stored (the simplified reader
// would apply a gAMA or sRGB chunk and scale 16-bit samples first).
#include "icntool/png_images.hpp"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <optional>
#include <utility>

#include "icntool/pixel_place.hpp"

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

// The bytes libpng reads from, and where it has got to.
struct MemoryInput {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep to, png_size_t length) {
    auto* input = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (input->bytes.size() - input->at < length) png_error(png, "the file ends inside the PNG");
    std::copy_n(input->bytes.begin() + std::ptrdiff_t(input->at), length, to);
    input->at += length;
}

// libpng's message for a failure, kept until the read returns.
struct ErrorSlot {
    std::array<char, 200> text{};
};

[[noreturn]] void KeepError(png_structp png, png_const_charp message) {
    auto* slot = static_cast<ErrorSlot*>(png_get_error_ptr(png));
    std::snprintf(slot->text.data(), slot->text.size(), "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// What the header says, and the stored samples as libpng gives them after
// the transforms that keep values as stored (no gamma): a palette index a
// pixel for an indexed PNG, otherwise RGBA of 8 or 16 bits a sample.
struct StoredPixels {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    bool indexed = false;
    int bytesPerSample = 1;
    std::vector<std::uint8_t> samples;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> paletteAlpha;
};

// The reads themselves, between setjmp and the end. Only libpng's frames
// and the read callback, which own nothing, lie between a png_error and the
// setjmp here; everything with a destructor lives in the caller. Returns 0
// after the header when sized is false (the size is to be checked first),
// 1 when done, -1 on an error (the message in the slot).
int ReadStored(png_structp png, png_infop info, StoredPixels& stored, std::vector<png_bytep>& rows,
               bool sized) {
    if (setjmp(png_jmpbuf(png))) return -1;
    if (!sized) {
        png_read_info(png, info);
        stored.width = png_get_image_width(png, info);
        stored.height = png_get_image_height(png, info);
        const int type = png_get_color_type(png, info);
        stored.indexed = type == PNG_COLOR_TYPE_PALETTE;
        if (stored.indexed) {
            png_set_packing(png);  // 1, 2 and 4 bits to one index a byte
            png_colorp colours = nullptr;
            int count = 0;
            if (png_get_PLTE(png, info, &colours, &count) == PNG_INFO_PLTE) {
                stored.palette.assign(colours, colours + count);
            }
            png_bytep alpha = nullptr;
            int alphas = 0;
            if (png_get_tRNS(png, info, &alpha, &alphas, nullptr) == PNG_INFO_tRNS) {
                stored.paletteAlpha.assign(alpha, alpha + alphas);
            }
        } else {
            png_set_expand_gray_1_2_4_to_8(png);
            png_set_tRNS_to_alpha(png);
            png_set_gray_to_rgb(png);
            const bool wide = png_get_bit_depth(png, info) == 16;
            png_set_filler(png, wide ? 0xFFFF : 0xFF, PNG_FILLER_AFTER);
            stored.bytesPerSample = wide ? 2 : 1;
        }
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        return 0;
    }
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return 1;
}

// The libpng read structures, freed when it goes.
class PngReader {
public:
    PngReader() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, KeepError, IgnoreWarning);
        if (png_ != nullptr) info_ = png_create_info_struct(png_);
    }
    ~PngReader() { png_destroy_read_struct(&png_, info_ != nullptr ? &info_ : nullptr, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    bool ready() const { return png_ != nullptr && info_ != nullptr; }
    png_structp png() { return png_; }
    png_infop info() { return info_; }
    std::string error() const { return error_.text.data(); }

private:
    ErrorSlot error_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// The 8-bit value of a 16-bit sample whose two bytes are equal (0xAAAA is
// 0xAA scaled exactly); none for any other.
std::optional<std::uint8_t> Narrowed(const std::uint8_t* sample) {
    if (sample[0] != sample[1]) return std::nullopt;
    return sample[0];
}

Result<void> ToRgba(StoredPixels&& stored, RgbaPicture& picture) {
    const std::size_t width = stored.width;
    const std::size_t pixels = width * stored.height;
    if (!stored.indexed && stored.bytesPerSample == 1) {
        // Already 8-bit RGBA, row after row.
        picture.rgba = std::move(stored.samples);
        return {};
    }
    picture.rgba.resize(pixels * 4);
    if (stored.indexed) {
        for (std::size_t i = 0; i < pixels; ++i) {
            const std::uint8_t index = stored.samples[i];
            const std::size_t entries = stored.palette.size();
            if (index >= entries)
                return Fail(IndexBeyondPalette(i % width, i / width, index, entries));
            const png_color& c = stored.palette[index];
            const std::uint8_t alpha =
                index < stored.paletteAlpha.size() ? stored.paletteAlpha[index] : 255;
            std::uint8_t* to = &picture.rgba[i * 4];
            to[0] = c.red;
            to[1] = c.green;
            to[2] = c.blue;
            to[3] = alpha;
        }
        return {};
    }
    constexpr std::array<const char*, 4> kChannels{"red", "green", "blue", "alpha"};
    for (std::size_t i = 0; i < pixels * 4; ++i) {
        const std::uint8_t* sample = &stored.samples[i * 2];
        const std::optional<std::uint8_t> value = Narrowed(sample);
        if (!value) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02X%02X", sample[0], sample[1]);
            return Fail("the pixel at " + PixelPlace(i / 4 % width, i / 4 / width) +
                        " has the 16-bit " + kChannels[i % 4] + " value 0x" + hex +
                        ", which no 8-bit value is exactly (its two bytes differ)");
        }
        picture.rgba[i] = *value;
    }
    return {};
}

}  // namespace

bool LooksLikePng(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

Result<RgbaPicture> DecodePng(std::span<const std::uint8_t> bytes, const SizeCheck& check) {
    if (!LooksLikePng(bytes)) return Fail("Not a PNG file");
    PngReader reader;
    if (!reader.ready()) return Fail("libpng could not start");
    MemoryInput input{bytes};
    png_set_read_fn(reader.png(), &input, ReadFromMemory);
    StoredPixels stored;
    std::vector<png_bytep> rows;
    if (ReadStored(reader.png(), reader.info(), stored, rows, false) < 0) {
        return Fail(reader.error());
    }
    RgbaPicture picture;
    picture.width = static_cast<int>(stored.width);
    picture.height = static_cast<int>(stored.height);
    if (const Result<void> taken = check(picture.width, picture.height); !taken) {
        return taken.failure();
    }
    const std::size_t rowBytes = png_get_rowbytes(reader.png(), reader.info());
    stored.samples.resize(rowBytes * stored.height);
    for (std::size_t y = 0; y < stored.height; ++y)
        rows.push_back(stored.samples.data() + y * rowBytes);
    if (ReadStored(reader.png(), reader.info(), stored, rows, true) < 0) {
        return Fail(reader.error());
    }
    if (const Result<void> converted = ToRgba(std::move(stored), picture); !converted) {
        return converted.failure();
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
