// SPDX-License-Identifier: MIT
// import and fromtext: PNG, BMP or ICO pictures or a text picture become
// icons of a file.
#include <algorithm>
#include <map>
#include <set>

#include "icntool/add_icon.hpp"
#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/input_file.hpp"
#include "icntool/nearest_colour.hpp"
#include "icntool/picture_formats.hpp"
#include "icntool/pixel_options.hpp"
#include "icntool/pixel_place.hpp"
#include "icntool/png_images.hpp"
#include "icntool/scaling.hpp"
#include "icntool/sheet_cutting.hpp"
#include "icntool/text_pictures.hpp"
#include "platform/graphics/image_buffer.hpp"

namespace kelp::icntool {

namespace {

// How colours that are none of the 16 are taken: a fully transparent pixel
// as the colour number transparent, any other opaque colour, with nearest,
// as the nearest of the 16 (counted in changed).
struct ColourMatching {
    bool nearest = false;
    std::optional<int> transparent;
};

// The colour numbers of a picture whose every pixel is one of the colours;
// why not at the first pixel that is not. A colour that two numbers share
// becomes the lower one, with a warning.
Result<std::vector<std::uint8_t>> ColourNumbers(const RgbaPicture& picture, const Colours& colours,
                                                const std::string& colourSource,
                                                const ColourMatching& matching, int& changed,
                                                Streams& io) {
    const std::map<std::uint32_t, std::uint8_t> numberOf = ColourNumberOf(colours);
    // The higher numbers of a colour two or more numbers share.
    std::map<std::uint32_t, std::vector<int>> shared;
    for (int c = 0; c < 16; ++c) {
        const std::uint32_t key = ColourKey(colours[std::size_t(c)]);
        if (numberOf.at(key) != c) shared[key].push_back(c);
    }
    const NearestColours nearest(colours);
    std::map<std::uint32_t, std::uint8_t> nearestOf;  // of the colours seen that are none of them
    std::set<std::uint32_t> warned;
    std::vector<std::uint8_t> numbers;
    numbers.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
            const Colour colour{p[0], p[1], p[2]};
            const std::uint32_t key = ColourKey(p[0], p[1], p[2]);
            if (p[3] == 0 && matching.transparent) {
                numbers.push_back(static_cast<std::uint8_t>(*matching.transparent));
                continue;
            }
            const auto found = numberOf.find(key);
            if (p[3] == 255 && found == numberOf.end() && matching.nearest) {
                const auto [at, fresh] = nearestOf.try_emplace(key);
                if (fresh) at->second = nearest(colour);
                numbers.push_back(at->second);
                ++changed;
                continue;
            }
            if (p[3] != 255 || found == numberOf.end()) {
                return Fail("the pixel at " + PixelPlace(x, y) + " is " + PixelText(p) +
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

// What import does with each picture it reads.
struct ImportSettings {
    bool anySize = false;
    int scaleDown = 1;
    bool sheet = false;
    SheetGrid grid;
    ColourMatching matching;
    const Colours* colours = nullptr;
    std::string source;  // where the colours come from, for messages
};

// The icons of one picture of an input, appended to images; where names
// the picture in messages. The exit code: kDone, or the failure said.
int IconsOfPicture(RgbaPicture picture, const std::string& where, const ImportSettings& settings,
                   Streams& io, std::vector<std::vector<std::uint8_t>>& images, int& changed) {
    std::vector<SheetCell> cells;
    if (settings.sheet) {
        Result<std::vector<SheetCell>> cut = CutSheet(picture, settings.grid);
        if (!cut) return Fail(io, where + cut.reason());
        cells = std::move(*cut);
    } else {
        cells.push_back(SheetCell{0, 0, std::move(picture)});
    }
    const bool larger = settings.sheet || settings.scaleDown > 1;
    for (SheetCell& cell : cells) {
        const std::string place =
            where + (settings.sheet ? "the cell at (" + std::to_string(cell.x) + ", " +
                                          std::to_string(cell.y) + "): "
                                    : "");
        RgbaPicture icon = std::move(cell.picture);
        if (settings.scaleDown > 1) {
            Result<RgbaPicture> down = ScaleDown(icon, settings.scaleDown);
            if (!down) return Fail(io, place + down.reason());
            icon = std::move(*down);
        }
        if (larger) {
            const Result<void> size = CheckIconSize(icon.width, icon.height, settings.anySize);
            if (!size) return Fail(io, place + size.reason());
        }
        const Result<std::vector<std::uint8_t>> numbers =
            ColourNumbers(icon, *settings.colours, settings.source, settings.matching, changed, io);
        if (!numbers) return Fail(io, place + numbers.reason());
        images.push_back(image::Encode(icon.width, icon.height, *numbers));
    }
    return kDone;
}

// The icons of one input (a file, or "-" for standard input): every picture
// it holds (an ICO holds several), in order, appended to images; the pixels
// that --nearest changed are counted in changed. The exit code.
int IconsOfInput(const std::string& input, const ImportSettings& settings, Streams& io,
                 std::vector<std::vector<std::uint8_t>>& images, int& changed) {
    const std::string pngFile = InputName(input);
    const Result<std::vector<std::uint8_t>> bytes = ReadInput(input, io.in);
    if (!bytes) return Fail(io, bytes.reason());
    // A sheet or a picture to scale down is larger than an icon: each icon
    // cut from it gets the icon's size check.
    const bool larger = settings.sheet || settings.scaleDown > 1;
    const bool anySize = settings.anySize;
    Result<std::vector<RgbaPicture>> pictures =
        DecodePictures(*bytes, [anySize, larger](int w, int h) {
            return larger ? CheckSheetSize(w, h) : CheckIconSize(w, h, anySize);
        });
    if (!pictures) return Fail(io, pngFile + ": " + pictures.reason());
    for (std::size_t i = 0; i < pictures->size(); ++i) {
        const std::string where =
            pngFile + ": " + (pictures->size() > 1 ? "image " + std::to_string(i + 1) + ": " : "");
        const int made =
            IconsOfPicture(std::move((*pictures)[i]), where, settings, io, images, changed);
        if (made != kDone) return made;
    }
    return kDone;
}

}  // namespace

int ImportCommand(const CommandLine& line, Streams& io) {
    const std::span<const std::string> inputs(line.operands.data(), line.operands.size() - 1);
    const std::string& iconFile = line.operands.back();
    ImportSettings settings;
    settings.anySize = line.has("--any-size");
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
    const std::optional<int> scaleDown =
        WholeNumberOption(line, "--scale-down", 1, kLargestScale, 1, io, code);
    if (!scaleDown) return code;
    settings.scaleDown = *scaleDown;
    const std::optional<CellSize> grid = CellSizeOption(line, "--sheet", io, code);
    if (!grid) return code;
    settings.sheet = grid->width > 0;
    if (line.has("--padding") && !settings.sheet) {
        return WrongUsage(io, "--padding goes with --sheet");
    }
    const std::optional<int> padding =
        WholeNumberOption(line, "--padding", 0, kLargestPadding, 0, io, code);
    if (!padding) return code;
    settings.grid = SheetGrid{grid->width, grid->height, *padding};
    const std::optional<int> transparent = ColourNumberOption(line, "--transparent", io, code);
    if (!transparent) return code;
    settings.matching.nearest = line.has("--nearest");
    if (*transparent >= 0) settings.matching.transparent = *transparent;

    const std::string* paletteFile = line.value("--palette");
    const Result<Colours> colours = ColoursFor(paletteFile);
    if (!colours) return Fail(io, colours.reason());
    settings.colours = &*colours;
    settings.source = paletteFile ? *paletteFile : "the default palette";
    // Every input is read and turned into icons before the file is written:
    // one that fails leaves the file as it was.
    std::vector<std::vector<std::uint8_t>> images;
    int changed = 0;
    for (const std::string& input : inputs) {
        const int read = IconsOfInput(input, settings, io, images, changed);
        if (read != kDone) return read;
    }
    if (images.size() > 1 && placement->replace > 0) {
        return Fail(io, iconFile + ": --replace puts one icon in the place of another, not " +
                            std::to_string(images.size()));
    }
    const int added = images.size() == 1 ? AddIcon(iconFile, images.front(), *placement, io)
                                         : AddIcons(iconFile, images, io);
    if (added == kDone && settings.matching.nearest) {
        const std::string what = inputs.size() == 1 ? InputName(inputs.front()) + ": " : "";
        io.err << "icntool: " << what << changed << (changed == 1 ? " pixel" : " pixels")
               << " changed to the nearest of the 16 colours\n";
    }
    return added;
}

int FromTextCommand(const CommandLine& line, Streams& io) {
    const std::string& textFile = line.operands[0];
    const std::string& iconFile = line.operands[1];
    int code = kDone;
    if (!WritableName(iconFile, io, code)) return code;
    const std::optional<Placement> placement = PlacementOption(line, io, code);
    if (!placement) return code;

    const Result<std::vector<std::uint8_t>> bytes = ReadInput(textFile, io.in);
    if (!bytes) return Fail(io, bytes.reason());
    const Result<TextPicture> picture = ReadTextPicture(std::string(bytes->begin(), bytes->end()));
    const std::string name = InputName(textFile);
    if (!picture) return Fail(io, name + ": " + picture.reason());
    const Result<void> size =
        CheckIconSize(picture->width, picture->height, line.has("--any-size"));
    if (!size) return Fail(io, name + ": " + size.reason());
    return AddIcon(iconFile, image::FromPicture(picture->rows), *placement, io);
}

}  // namespace kelp::icntool
