// SPDX-License-Identifier: MIT
// The ICO reader on the input's bytes: it decodes every image or says why
// not (naming the image), never reading past the end; the size check is
// asked for each image; the readers by first bytes agree; images in the 16
// colours, written as an ICO, read back the same.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "fuzz_machine.hpp"
#include "icntool/colours.hpp"
#include "icntool/ico_format.hpp"
#include "icntool/picture_formats.hpp"
#include "picture_numbers.hpp"

namespace {

using namespace kelp;
using namespace kelp::icntool;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    int asked = 0;
    const SizeCheck check = [&](int w, int h) -> Result<void> {
        ++asked;
        if (std::int64_t{w} * h > (1 << 18)) return Fail("too large");
        return {};
    };
    const Result<std::vector<RgbaPicture>> pictures = DecodeIco(bytes, check);
    if (LooksLikeIco(bytes)) {
        const int before = asked;
        const Result<std::vector<RgbaPicture>> all = DecodePictures(bytes, check);
        fuzz::Check(all.ok() == pictures.ok(), "DecodePictures reads an ICO as DecodeIco does");
        fuzz::Check(!all || all->size() == pictures->size(), "and gives as many images");
        asked = before;
    }
    if (!pictures) {
        fuzz::Check(!pictures.reason().empty(), "a refusal says why");
        return 0;
    }
    fuzz::Check(!pictures->empty(), "an ICO read holds an image");
    fuzz::Check(asked >= int(pictures->size()), "the size check is asked for each image");

    const Colours colours = DefaultColours();
    std::vector<std::vector<std::uint8_t>> numbers;
    std::vector<IcoImage> images;
    for (const RgbaPicture& p : *pictures) {
        fuzz::Check(p.width > 0 && p.height > 0, "an image has pixels");
        fuzz::Check(p.rgba.size() == std::size_t(p.width) * std::size_t(p.height) * 4,
                    "four bytes a pixel");
        if (p.width > kLargestIcoImage || p.height > kLargestIcoImage) return 0;
        std::optional<std::vector<std::uint8_t>> n = fuzz::NumbersOf(p, colours);
        if (!n) return 0;
        numbers.push_back(std::move(*n));
    }
    for (std::size_t i = 0; i < pictures->size(); ++i)
        images.push_back(IcoImage{(*pictures)[i].width, (*pictures)[i].height, numbers[i]});
    const std::vector<std::uint8_t> again = EncodeIco(images, colours);
    const Result<std::vector<RgbaPicture>> back = DecodeIco(again, check);
    fuzz::Check(back.ok() && back->size() == pictures->size(), "written as ICO, all read back");
    for (std::size_t i = 0; back && i < back->size(); ++i)
        fuzz::Check((*back)[i].rgba == (*pictures)[i].rgba, "each image reads the same");
    return 0;
}
