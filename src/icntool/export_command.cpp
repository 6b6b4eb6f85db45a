// SPDX-License-Identifier: MIT
// export: icons as 4-bit PNG, BMP or ICO files in the 16 colours.
#include <filesystem>
#include <system_error>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/ico_format.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/output_files.hpp"
#include "icntool/picture_formats.hpp"
#include "platform/graphics/image_buffer.hpp"
#include "platform/system/file_names.hpp"
#include "platform/system/leftovers.hpp"

namespace kelp::icntool {

namespace fs = std::filesystem;

namespace {

// NAME-NNN.png (or .bmp, .ico) for icon n of the file NAME.ICN.
std::string PictureName(const std::string& iconFile, int n, PictureFormat format) {
    std::string number = std::to_string(n);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return ResolveFileName(iconFile).stem().string() + "-" + number +
           std::string(ExtensionOf(format));
}

std::vector<std::uint8_t> ColourNumbersOf(const IconInFile& icon) {
    std::vector<std::uint8_t> numbers;
    numbers.reserve(std::size_t(icon.width) * std::size_t(icon.height));
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            numbers.push_back(image::PixelAt(icon.image, x, y));
    }
    return numbers;
}

// Whether every icon fits an ICO image; false (after the message, code set)
// at the first that does not.
bool FitIco(const std::string& name, std::span<const IconInFile* const> icons, Streams& io,
            int& code) {
    for (const IconInFile* icon : icons) {
        if (icon->width <= kLargestIcoImage && icon->height <= kLargestIcoImage) continue;
        code = Fail(io, name + ": icon " + std::to_string(icon->number) + " is " +
                            std::to_string(icon->width) + " x " + std::to_string(icon->height) +
                            " pixels; an ICO image holds at most 256 x 256");
        return false;
    }
    return true;
}

// All the icons as the images of one ICO file.
std::vector<std::uint8_t> IcoOf(std::span<const IconInFile* const> icons, const Colours& colours) {
    std::vector<std::vector<std::uint8_t>> numbers;
    std::vector<IcoImage> images;
    for (const IconInFile* icon : icons)
        numbers.push_back(ColourNumbersOf(*icon));
    for (std::size_t i = 0; i < icons.size(); ++i)
        images.push_back(IcoImage{icons[i]->width, icons[i]->height, numbers[i]});
    return EncodeIco(images, colours);
}

}  // namespace

int ExportCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    const fs::path out = *line.value("--output");
    if (line.has("--number") && line.has("--all")) {
        return WrongUsage(io, "--number and --all do not go together");
    }
    int code = kDone;
    const std::optional<int> number = IconNumberOption(line, "--number", 0, io, code);
    if (!number) return code;
    const std::string* formatName = line.value("--format");
    const std::optional<PictureFormat> format =
        formatName ? FormatNamed(*formatName) : FormatOfName(out.string());
    if (!format) return WrongUsage(io, "--format takes png, bmp or ico, not " + *formatName);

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
    if (*format == PictureFormat::Ico && !FitIco(name, chosen, io, code)) return code;

    // One icon named with -n, or the only one of the file, goes to OUT
    // itself unless OUT is a folder; otherwise OUT is the folder, made when
    // it is not there. Icons as ICO all go into the file OUT, unless it is
    // a folder.
    std::error_code ec;
    const bool outIsFolder = fs::is_directory(out, ec);
    const bool single = *number > 0 || (!line.has("--all") && chosen.size() == 1);
    if (*format == PictureFormat::Ico && !outIsFolder && !single) {
        const OutputFile ico{out, IcoOf(chosen, *colours)};
        const Result<void> written = WriteAllOrNothing(std::span(&ico, 1));
        return written ? kDone : Fail(io, written.reason());
    }
    const bool makeFolder = !single && !fs::exists(fs::symlink_status(out, ec));
    if (!single && !outIsFolder && !makeFolder) {
        return Fail(io, out.string() + " is not a folder, and several icons need one");
    }
    std::vector<OutputFile> files;
    for (const IconInFile* icon : chosen) {
        const fs::path path =
            single && !outIsFolder ? out : out / PictureName(name, icon->number, *format);
        std::vector<std::uint8_t> picture =
            EncodePicture(*format, icon->width, icon->height, ColourNumbersOf(*icon), *colours);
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
    const Result<void> written = WriteAllOrNothing(files);
    if (!written) {
        if (makeFolder) fs::remove(out, ec);
        return Fail(io, written.reason());
    }
    if (makeFolder) SyncFolderOf(out);  // so that the new folder lasts too
    return kDone;
}

}  // namespace kelp::icntool
