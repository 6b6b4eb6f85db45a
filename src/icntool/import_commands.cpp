// SPDX-License-Identifier: MIT
// import and fromtext: a PNG, BMP or ICO picture or a text picture becomes
// an icon of a file.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "icn/header.hpp"
#include "icntool/add_icon.hpp"
#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/input_file.hpp"
#include "icntool/output_files.hpp"
#include "icntool/picture_formats.hpp"
#include "icntool/text_pictures.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_names.hpp"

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

// A new icon file made of several icons at once, with one write: every icon
// must start where the editor can read it. The exit code.
int MakeIconFile(const std::string& iconFile, std::span<const std::vector<std::uint8_t>> images,
                 Streams& io) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (bytes.size() > icn::kLastIconStart) {
            return Fail(io, iconFile + " would be full before icon " + std::to_string(i + 1) +
                                ": an icon must start below byte 65,536");
        }
        bytes.insert(bytes.end(), images[i].begin(), images[i].end());
    }
    const OutputFile made{ResolveFileName(iconFile), std::move(bytes)};
    const Result<void> written = WriteAllOrNothing(std::span(&made, 1));
    if (!written) return Fail(io, written.reason());
    for (std::size_t n = 1; n <= images.size(); ++n)
        io.out << n << '\n';
    return kDone;
}

bool Missing(const std::string& name) {
    std::error_code ec;
    return std::filesystem::symlink_status(ResolveFileName(name), ec).type() ==
           std::filesystem::file_type::not_found;
}

}  // namespace

int ImportCommand(const CommandLine& line, Streams& io) {
    const std::string& pngFile = line.operands[0];
    const std::string& iconFile = line.operands[1];
    const bool anySize = line.has("--any-size");
    int code = kDone;
    const std::optional<Placement> placement = PlacementOption(line, io, code);
    if (!placement) return code;

    const std::string* paletteFile = line.value("--palette");
    const Result<Colours> colours = ColoursFor(paletteFile);
    if (!colours) return Fail(io, colours.reason());
    const Result<std::vector<std::uint8_t>> bytes = ReadInputFile(pngFile);
    if (!bytes) return Fail(io, bytes.reason());
    const Result<std::vector<RgbaPicture>> pictures =
        DecodePictures(*bytes, [anySize](int w, int h) { return CheckIconSize(w, h, anySize); });
    if (!pictures) return Fail(io, pngFile + ": " + pictures.reason());
    if (pictures->size() > 1 && placement->replace > 0) {
        return Fail(io, pngFile + " holds " + std::to_string(pictures->size()) +
                            " images; --replace takes one");
    }
    // Every image of an ICO becomes an icon, in order; all are checked
    // before the first is written.
    const std::string source = paletteFile ? *paletteFile : "the default palette";
    std::vector<std::vector<std::uint8_t>> images;
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        const RgbaPicture& picture = (*pictures)[i];
        const Result<std::vector<std::uint8_t>> numbers =
            ColourNumbers(picture, *colours, source, io);
        if (!numbers) {
            const std::string which =
                pictures->size() > 1 ? "image " + std::to_string(i + 1) + ": " : "";
            return Fail(io, pngFile + ": " + which + numbers.reason());
        }
        images.push_back(image::Encode(picture.width, picture.height, *numbers));
    }
    if (images.size() > 1 && Missing(iconFile)) return MakeIconFile(iconFile, images, io);
    for (const std::vector<std::uint8_t>& image : images) {
        if (const int added = AddIcon(iconFile, image, *placement, io); added != kDone) {
            return added;
        }
    }
    return kDone;
}

int FromTextCommand(const CommandLine& line, Streams& io) {
    const std::string& textFile = line.operands[0];
    const std::string& iconFile = line.operands[1];
    int code = kDone;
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
