// SPDX-License-Identifier: MIT
// The BMP reader on the input's bytes: it decodes a picture or says why
// not, never reading past the end; the size check is asked before the
// picture is made and with its size; the readers by first bytes agree; a
// picture in the 16 colours, written as a 4-bit BMP, reads back the same.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "fuzz_machine.hpp"
#include "icntool/bmp_format.hpp"
#include "icntool/colours.hpp"
#include "icntool/picture_formats.hpp"
#include "picture_numbers.hpp"

namespace {

using namespace kelp;
using namespace kelp::icntool;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    int askedWidth = 0, askedHeight = 0;
    const SizeCheck check = [&](int w, int h) -> Result<void> {
        askedWidth = w;
        askedHeight = h;
        if (std::int64_t{w} * h > (1 << 20)) return Fail("too large");
        return {};
    };
    const Result<RgbaPicture> picture = DecodeBmp(bytes, check);
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        const Result<std::vector<RgbaPicture>> all = DecodePictures(bytes, check);
        fuzz::Check(all.ok() == picture.ok(), "DecodePictures reads a BMP as DecodeBmp does");
        fuzz::Check(!all || (all->size() == 1 && all->front().rgba == picture->rgba),
                    "DecodePictures gives DecodeBmp's picture");
    }
    if (!picture) {
        fuzz::Check(!picture.reason().empty(), "a refusal says why");
        return 0;
    }
    fuzz::Check(picture->width == askedWidth && picture->height == askedHeight,
                "the size asked is the picture's");
    fuzz::Check(picture->width > 0 && picture->height > 0, "a picture has pixels");
    fuzz::Check(
        picture->rgba.size() == std::size_t(picture->width) * std::size_t(picture->height) * 4,
        "four bytes a pixel");

    const Colours colours = DefaultColours();
    const std::optional<std::vector<std::uint8_t>> numbers = fuzz::NumbersOf(*picture, colours);
    if (!numbers) return 0;
    const std::vector<std::uint8_t> again =
        EncodeBmp(picture->width, picture->height, *numbers, colours);
    const Result<RgbaPicture> back = DecodeBmp(again, check);
    fuzz::Check(back.ok() && back->rgba == picture->rgba, "written as BMP, it reads the same");
    return 0;
}
