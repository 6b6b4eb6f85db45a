// SPDX-License-Identifier: MIT
// import and fromtext: PNG files or a text picture become icons of a file.
#include <algorithm>
#include <map>
#include <set>

#include "icntool/add_icon.hpp"
#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/input_file.hpp"
#include "icntool/png_images.hpp"
#include "icntool/text_pictures.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace kelp::icntool {

namespace {

std::uint32_t Key(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

// The colour numbers of a picture whose every pixel is one of the colours;
// why not at the first pixel that is not. A colour that two numbers share
// becomes the lower one, with a warning.
Result<std::vector<std::uint8_t>> ColourNumbers(const RgbaPicture& picture, const Colours& colours,
                                                const std::string& colourSource, Streams& io) {
    std::map<std::uint32_t, std::uint8_t> numberOf;
    std::map<std::uint32_t, std::vector<int>> shared;
    for (int c = 15; c >= 0; --c) {
        const Colour& colour = colours[std::size_t(c)];
        const std::uint32_t key = Key(colour.red, colour.green, colour.blue);
        if (numberOf.contains(key)) shared[key].push_back(numberOf[key]);
        numberOf[key] = static_cast<std::uint8_t>(c);
    }
    std::set<std::uint32_t> warned;
    std::vector<std::uint8_t> numbers;
    numbers.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
            const Colour colour{p[0], p[1], p[2]};
            const std::uint32_t key = Key(p[0], p[1], p[2]);
            const auto found = numberOf.find(key);
            if (p[3] != 255 || found == numberOf.end()) {
                return Fail("the pixel at (" + std::to_string(x) + ", " + std::to_string(y) +
                            ") is " + HexOf(colour) +
                            (p[3] != 255 ? " with alpha " + std::to_string(p[3]) : "") +
                            ", not one of the 16 colours of " + colourSource);
            }
            if (shared.contains(key) && warned.insert(key).second) {
                std::vector<int> others = shared[key];
                std::sort(others.begin(), others.end());
                std::string also = others.size() == 1 ? " colour " : " colours ";
                for (std::size_t i = 0; i < others.size(); ++i) {
                    if (i > 0) also += i + 1 == others.size() ? " and " : ", ";
                    also += std::to_string(others[i]);
                }
                Warn(io, HexOf(colour) + " is colour " + std::to_string(found->second) + " of " +
                             colourSource + " and also" + also + "; its pixels become colour " +
                             std::to_string(found->second));
            }
            numbers.push_back(found->second);
        }
    }
    return numbers;
}

}  // namespace

int ImportCommand(const CommandLine& line, Streams& io) {
    const std::span<const std::string> inputs(line.operands.data(), line.operands.size() - 1);
    const std::string& iconFile = line.operands.back();
    const bool anySize = line.has("--any-size");
    int code = kDone;
    if (!WritableName(iconFile, io, code)) return code;
    const std::optional<Placement> placement = PlacementOption(line, io, code);
    if (!placement) return code;
    if (placement->replace > 0 && inputs.size() > 1) {
        return WrongUsage(io,
                          "--replace takes one picture, given " + std::to_string(inputs.size()));
    }
    if (std::ranges::count_if(inputs, IsStandardInput) > 1) {
        return WrongUsage(io, "standard input (-) can be read only once");
    }

    const std::string* paletteFile = line.value("--palette");
    const Result<Colours> colours = ColoursFor(paletteFile);
    if (!colours) return Fail(io, colours.reason());
    const std::string source = paletteFile ? *paletteFile : "the default palette";
    // Every input is read and turned into icons before the file is written:
    // one that fails leaves the file as it was.
    std::vector<std::vector<std::uint8_t>> images;
    for (const std::string& input : inputs) {
        const std::string pngFile = InputName(input);
        const Result<std::vector<std::uint8_t>> bytes = ReadInput(input, io.in);
        if (!bytes) return Fail(io, bytes.reason());
        const Result<RgbaPicture> picture =
            DecodePng(*bytes, [anySize](int w, int h) { return CheckIconSize(w, h, anySize); });
        if (!picture) return Fail(io, pngFile + ": " + picture.reason());
        const Result<std::vector<std::uint8_t>> numbers =
            ColourNumbers(*picture, *colours, source, io);
        if (!numbers) return Fail(io, pngFile + ": " + numbers.reason());
        images.push_back(image::Encode(picture->width, picture->height, *numbers));
    }
    if (images.size() == 1) return AddIcon(iconFile, images.front(), *placement, io);
    return AddIcons(iconFile, images, io);
}

int FromTextCommand(const CommandLine& line, Streams& io) {
    const std::string& textFile = line.operands[0];
    const std::string& iconFile = line.operands[1];
    int code = kDone;
    if (!WritableName(iconFile, io, code)) return code;
    const std::optional<Placement> placement = PlacementOption(line, io, code);
    if (!placement) return code;

    std::string text;
    if (textFile == "-") {
        Result<std::string> input = ReadInputStream(io.in);
        if (!input) return Fail(io, input.reason());
        text = std::move(*input);
    } else {
        const Result<std::vector<std::uint8_t>> bytes = ReadInputFile(textFile);
        if (!bytes) return Fail(io, bytes.reason());
        text.assign(bytes->begin(), bytes->end());
    }
    const Result<TextPicture> picture = ReadTextPicture(text);
    const std::string name = textFile == "-" ? "standard input" : textFile;
    if (!picture) return Fail(io, name + ": " + picture.reason());
    const Result<void> size =
        CheckIconSize(picture->width, picture->height, line.has("--any-size"));
    if (!size) return Fail(io, name + ": " + size.reason());
    return AddIcon(iconFile, image::FromPicture(picture->rows), *placement, io);
}

}  // namespace kelp::icntool
