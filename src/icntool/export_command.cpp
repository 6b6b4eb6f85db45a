// SPDX-License-Identifier: MIT
// export: icons as 4-bit PNG, BMP or ICO files in the 16 colours.
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/ico_format.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/output_files.hpp"
#include "icntool/output_names.hpp"
#include "icntool/picture_formats.hpp"
#include "icntool/pixel_options.hpp"
#include "icntool/scaling.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/leftovers.hpp"

namespace kelp::icntool {

namespace fs = std::filesystem;

namespace {

// NAME of the icon file NAME.ICN; "stdin" for standard input.
std::string BaseName(const std::string& iconFile) {
    return IsStandardInput(iconFile) ? "stdin" : ResolveFileName(iconFile).stem().string();
}

// NAME-NNN.png (or .bmp, .ico) for icon n of the file NAME.ICN.
std::string PictureName(const std::string& iconFile, int n, PictureFormat format) {
    std::string number = std::to_string(n);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return BaseName(iconFile) + "-" + number + std::string(ExtensionOf(format));
}

// An icon's colour numbers, row by row, each pixel drawn as scale x scale.
struct ScaledIcon {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> colourNumbers;
};

ScaledIcon Scaled(const IconInFile& icon, int scale) {
    std::vector<std::uint8_t> numbers;
    numbers.reserve(std::size_t(icon.width) * std::size_t(icon.height));
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            numbers.push_back(image::PixelAt(icon.image, x, y));
    }
    if (scale > 1) numbers = ScaleUp(icon.width, icon.height, numbers, scale);
    return ScaledIcon{icon.width * scale, icon.height * scale, std::move(numbers)};
}

// Whether every icon, at the scale, fits an ICO image; false (after the
// message, code set) at the first that does not.
bool FitIco(const std::string& name, std::span<const IconInFile* const> icons, int scale,
            Streams& io, int& code) {
    for (const IconInFile* icon : icons) {
        const int w = icon->width * scale;
        const int h = icon->height * scale;
        if (w <= kLargestIcoImage && h <= kLargestIcoImage) continue;
        code = Fail(io, name + ": icon " + std::to_string(icon->number) + " is " +
                            std::to_string(w) + " x " + std::to_string(h) +
                            " pixels; an ICO image holds at most 256 x 256");
        return false;
    }
    return true;
}

// All the icons as the images of one ICO file.
std::vector<std::uint8_t> IcoOf(std::span<const IconInFile* const> icons, int scale,
                                const Colours& colours) {
    std::vector<ScaledIcon> scaled;
    for (const IconInFile* icon : icons)
        scaled.push_back(Scaled(*icon, scale));
    std::vector<IcoImage> images;
    for (const ScaledIcon& icon : scaled)
        images.push_back(IcoImage{icon.width, icon.height, icon.colourNumbers});
    return EncodeIco(images, colours);
}

}  // namespace

int ExportCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    const fs::path out = *line.value("--output");
    if (line.has("--number") && line.has("--all")) {
        return WrongUsage(io, "--number and --all do not go together");
    }
    const std::string* formatName = line.value("--format");
    const std::optional<PictureFormat> format =
        formatName ? FormatNamed(*formatName) : FormatOfName(out.string());
    if (!format) return WrongUsage(io, "--format takes png, bmp or ico, not " + *formatName);
    const bool toStandardOutput = IsStandardOutput(out);
    const bool isTemplate = IsNameTemplate(out.string());
    // Icons as ICO all go into the one file OUT (or standard output), unless
    // OUT is a folder or a template.
    const bool oneIco = *format == PictureFormat::Ico && !isTemplate;
    if (toStandardOutput && line.has("--all") && !oneIco) {
        return WrongUsage(io,
                          "-o " + out.string() + " takes a single icon, and --all gives several");
    }
    if (isTemplate) {
        const Result<std::string> tried = ExpandNameTemplate(out.string(), "", 1);
        if (!tried) return WrongUsage(io, tried.reason());
    }
    int code = kDone;
    const std::optional<int> number = IconNumberOption(line, "--number", 0, io, code);
    if (!number) return code;
    const std::optional<int> scale =
        WholeNumberOption(line, "--scale", 1, kLargestScale, 1, io, code);
    if (!scale) return code;

    const Result<Colours> colours = ColoursFor(line.value("--palette"));
    if (!colours) return Fail(io, colours.reason());
    const std::optional<IconFileContents> file = ReadIconFile(name, io, code);
    if (!file) return code;

    std::vector<const IconInFile*> chosen;
    if (*number > 0) {
        const IconInFile* icon = IconOf(*file, name, *number, io, code);
        if (icon == nullptr) return code;
        chosen.push_back(icon);
    } else {
        for (const IconInFile& icon : file->icons())
            chosen.push_back(&icon);
        if (chosen.empty()) return Fail(io, name + " holds no icons");
    }
    if (!AllWhole(*file, name, chosen, io, code)) return code;
    if (*format == PictureFormat::Ico && !FitIco(name, chosen, *scale, io, code)) return code;

    // One icon named with -n, or the only one of the file, goes to OUT
    // itself unless OUT is a folder; otherwise OUT is the folder, made when
    // it is not there. A template names each icon's file itself; - is one
    // output's only.
    std::error_code ec;
    const bool single = *number > 0 || (!line.has("--all") && chosen.size() == 1);
    const bool named = isTemplate || toStandardOutput;
    const bool outIsFolder = !named && fs::is_directory(out, ec);
    if (oneIco && !outIsFolder && !single) {
        const OutputFile ico{out, IcoOf(chosen, *scale, *colours)};
        const Result<void> written = WriteOutputs(std::span(&ico, 1), io.out);
        return written ? kDone : Fail(io, written.reason());
    }
    if (toStandardOutput && !single) {
        return WrongUsage(io, "-o " + out.string() + " takes a single icon, and " +
                                  InputName(name) + " holds " + std::to_string(chosen.size()) +
                                  "; choose one with -n");
    }
    const bool makeFolder = !named && !single && !fs::exists(fs::symlink_status(out, ec));
    if (!named && !single && !outIsFolder && !makeFolder) {
        return Fail(io, out.string() + " is not a folder, and several icons need one");
    }
    std::vector<OutputFile> files;
    std::set<std::string> taken;
    for (const IconInFile* icon : chosen) {
        fs::path path =
            single && !outIsFolder ? out : out / PictureName(name, icon->number, *format);
        if (isTemplate) {
            path = *ExpandNameTemplate(out.string(), BaseName(name), icon->number);
            if (!taken.insert(path.lexically_normal().string()).second) {
                return WrongUsage(io, "the name template " + out.string() +
                                          " gives more than one icon the name " + path.string());
            }
        }
        const ScaledIcon scaled = Scaled(*icon, *scale);
        std::vector<std::uint8_t> picture =
            EncodePicture(*format, scaled.width, scaled.height, scaled.colourNumbers, *colours);
        if (picture.empty()) {
            const std::string number = std::to_string(icon->number);
            return Fail(io, "the picture of icon " + number + " could not be made");
        }
        files.push_back(OutputFile{path, std::move(picture)});
    }

    if (makeFolder && !fs::create_directory(out, ec)) {
        return Fail(
            io, "Write of " + out.string() + " failed: cannot make the folder: " + ec.message());
    }
    const Result<void> written = WriteOutputs(files, io.out);
    if (!written) {
        if (makeFolder) fs::remove(out, ec);
        return Fail(io, written.reason());
    }
    if (makeFolder) SyncFolderOf(out);  // so that the new folder lasts too
    return kDone;
}

}  // namespace kelp::icntool
