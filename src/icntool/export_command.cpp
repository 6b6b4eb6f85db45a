// SPDX-License-Identifier: MIT
// export: icons as indexed 4-bit PNG files in the 16 colours.
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/output_files.hpp"
#include "icntool/output_names.hpp"
#include "icntool/pixel_options.hpp"
#include "icntool/png_images.hpp"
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

// NAME-NNN.png for icon n of the file NAME.ICN.
std::string PngName(const std::string& iconFile, int n) {
    std::string number = std::to_string(n);
    if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
    return BaseName(iconFile) + "-" + number + ".png";
}

std::vector<std::uint8_t> PngOf(const IconInFile& icon, const Colours& colours, int scale) {
    std::vector<std::uint8_t> numbers;
    numbers.reserve(std::size_t(icon.width) * std::size_t(icon.height));
    for (int y = 0; y < icon.height; ++y) {
        for (int x = 0; x < icon.width; ++x)
            numbers.push_back(image::PixelAt(icon.image, x, y));
    }
    if (scale > 1) numbers = ScaleUp(icon.width, icon.height, numbers, scale);
    return EncodeIndexedPng(icon.width * scale, icon.height * scale, numbers, colours);
}

}  // namespace

int ExportCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    const fs::path out = *line.value("--output");
    if (line.has("--number") && line.has("--all")) {
        return WrongUsage(io, "--number and --all do not go together");
    }
    const bool toStandardOutput = IsStandardOutput(out);
    if (toStandardOutput && line.has("--all")) {
        return WrongUsage(io,
                          "-o " + out.string() + " takes a single icon, and --all gives several");
    }
    const bool isTemplate = IsNameTemplate(out.string());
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

    // One icon named with -n, or the only one of the file, goes to OUT
    // itself unless OUT is a folder; otherwise OUT is the folder, made when
    // it is not there.
    // A template names each icon's file itself; - is one icon's only.
    std::error_code ec;
    const bool single = *number > 0 || (!line.has("--all") && chosen.size() == 1);
    if (toStandardOutput && !single) {
        return WrongUsage(io, "-o " + out.string() + " takes a single icon, and " +
                                  InputName(name) + " holds " + std::to_string(chosen.size()) +
                                  "; choose one with -n");
    }
    const bool named = isTemplate || toStandardOutput;
    const bool outIsFolder = !named && fs::is_directory(out, ec);
    const bool makeFolder = !named && !single && !fs::exists(fs::symlink_status(out, ec));
    if (!named && !single && !outIsFolder && !makeFolder) {
        return Fail(io, out.string() + " is not a folder, and several icons need one");
    }
    std::vector<OutputFile> files;
    std::set<std::string> taken;
    for (const IconInFile* icon : chosen) {
        fs::path path = single && !outIsFolder ? out : out / PngName(name, icon->number);
        if (isTemplate) {
            path = *ExpandNameTemplate(out.string(), BaseName(name), icon->number);
            if (!taken.insert(path.lexically_normal().string()).second) {
                return WrongUsage(io, "the name template " + out.string() +
                                          " gives more than one icon the name " + path.string());
            }
        }
        std::vector<std::uint8_t> png = PngOf(*icon, *colours, *scale);
        if (png.empty()) {
            const std::string number = std::to_string(icon->number);
            return Fail(io, "the PNG of icon " + number + " could not be made");
        }
        files.push_back(OutputFile{path, std::move(png)});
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
