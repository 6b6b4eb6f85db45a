// SPDX-License-Identifier: MIT
// Windows icon files: a directory of entries, each a bitmap or a PNG.
#include "icntool/ico_format.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "icntool/bmp_format.hpp"
#include "icntool/little_endian.hpp"

namespace kelp::icntool {

namespace {

// Reads and writes icon files whose directory of fixed-size entries points at the images behind
// it. DecodeIco checks the place of every entry, then that no two images overlap, and only then
// decodes each slice as PNG or bitmap. EncodeIco encodes all bitmaps first, because the directory
// ahead of them records their sizes and offsets.
constexpr std::size_t kDirectoryBytes = 6;
constexpr std::size_t kEntryBytes = 16;

// Where a directory entry puts its image in the file.
struct ImageBytes {
    // Kept so that messages can still name the image once the places are sorted by offset.
    std::size_t index = 0;  // from 0, in directory order
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

std::string ImageName(std::size_t index) {
    return "image " + std::to_string(index + 1) + ": ";
}

}  // namespace

bool LooksLikeIco(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && U16(bytes, 0) == 0 && U16(bytes, 2) == 1;
}

Result<std::vector<RgbaPicture>> DecodeIco(std::span<const std::uint8_t> bytes,
                                           const SizeCheck& check) {
    if (!LooksLikeIco(bytes)) return Fail("Not an ICO file");
    // Four or five bytes can pass LooksLikeIco, yet the count at byte 4 needs six.
    if (bytes.size() < kDirectoryBytes) return Fail("the ICO directory is cut short");
    const std::size_t count = U16(bytes, 4);
    if (count == 0) return Fail("the ICO file holds no images");
    // The subtraction cannot wrap after the check above. Two images need 6 + 2 * 16 = 38 bytes.
    if (bytes.size() - kDirectoryBytes < count * kEntryBytes) {
        return Fail("the ICO directory of " + std::to_string(count) + " images is cut short");
    }
    // Every image has bytes of its own after the directory: a file whose
    // entries share their bytes would make a few bytes decode into any
    // number of pictures.
    const std::size_t directoryEnd = kDirectoryBytes + count * kEntryBytes;
    std::vector<ImageBytes> places;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = kDirectoryBytes + i * kEntryBytes;
        const ImageBytes place{i, U32(bytes, entry + 12), U32(bytes, entry + 8)};
        // Comparing with the room left avoids a 32-bit sum that could wrap. In a file of 100
        // bytes, offset 90 leaves 10, so a size of 20 is refused.
        if (place.offset > bytes.size() || place.size > bytes.size() - place.offset) {
            return Fail(ImageName(i) + "its " + std::to_string(place.size) + " bytes at byte " +
                        std::to_string(place.offset) + " go past the end of the file at " +
                        std::to_string(bytes.size()));
        }
        if (place.offset < directoryEnd) {
            return Fail(ImageName(i) + "its bytes at byte " + std::to_string(place.offset) +
                        " lie within the directory, which ends at " + std::to_string(directoryEnd));
        }
        places.push_back(place);
    }
    // A copy is sorted, so that the pictures still come out in directory order.
    std::vector<ImageBytes> byOffset = places;
    std::ranges::sort(byOffset, {}, &ImageBytes::offset);
    for (std::size_t k = 1; k < byOffset.size(); ++k) {
        const ImageBytes& before = byOffset[k - 1];
        const ImageBytes& after = byOffset[k];
        // With no overlap between neighbours in offset order, no two images overlap at all. The
        // sum is taken in 64 bits so it cannot wrap. Images may touch: 40 bytes at 38 end at 78,
        // where the next may start.
        if (std::uint64_t{before.offset} + before.size > after.offset) {
            // The later image in the directory is named as the one at fault, whichever lies first
            // in the file.
            const auto [first, second] = std::minmax(before.index, after.index);
            return Fail(ImageName(second) + "its bytes overlap those of image " +
                        std::to_string(first + 1));
        }
    }

    std::vector<RgbaPicture> pictures;
    for (const ImageBytes& place : places) {
        const std::string image = ImageName(place.index);
        const std::span<const std::uint8_t> data = bytes.subspan(place.offset, place.size);
        const bool png = LooksLikePng(data);
        Result<RgbaPicture> picture =
            png ? DecodePng(data, check) : DecodeDib(data, DibPlace{0, 0, true}, check);
        // One unreadable image fails the whole file; the pictures decoded so far are dropped.
        if (!picture) return Fail(image + picture.reason());
        pictures.push_back(std::move(*picture));
    }
    return pictures;
}

std::vector<std::uint8_t> EncodeIco(std::span<const IcoImage> images, const Colours& colours) {
    std::vector<std::vector<std::uint8_t>> dibs;
    for (const IcoImage& image : images)
        dibs.push_back(EncodeIconDib(image.width, image.height, image.colourNumbers, colours));
    std::vector<std::uint8_t> ico;
    Put16(ico, 0);
    Put16(ico, 1);  // an icon, not a cursor
    Put16(ico, std::uint32_t(images.size()));
    // Offset of the next image's bytes. With two images the first starts at 6 + 32 = 38; if it
    // takes 200 bytes, the second starts at 238.
    std::size_t at = kDirectoryBytes + kEntryBytes * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A width or height of 256 is written as 0.
        ico.push_back(std::uint8_t(images[i].width & 0xFF));
        ico.push_back(std::uint8_t(images[i].height & 0xFF));
        ico.push_back(16);  // colours
        ico.push_back(0);
        Put16(ico, 1);  // planes
        Put16(ico, 4);  // bits a pixel
        Put32(ico, std::uint32_t(dibs[i].size()));
        Put32(ico, std::uint32_t(at));
        at += dibs[i].size();
    }
    // Same order as the entries and no gaps, or the offsets written above would be wrong.
    for (const std::vector<std::uint8_t>& dib : dibs)
        ico.insert(ico.end(), dib.begin(), dib.end());
    return ico;
}

}  // namespace kelp::icntool
