// SPDX-License-Identifier: MIT
// sheet: every icon of a file on one picture, numbered.
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/contact_sheet.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/output_files.hpp"
#include "icntool/png_images.hpp"

namespace kelp::icntool {

namespace {

constexpr int kLargestScale = 16;

}  // namespace

int SheetCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    int scale = 1;
    if (const std::string* text = line.value("--scale")) {
        const std::optional<int> k = ParseNumber(*text, 1, kLargestScale);
        if (!k) {
            return WrongUsage(io, "--scale takes a whole number from 1 to " +
                                      std::to_string(kLargestScale) + ", not '" + *text + "'");
        }
        scale = *k;
    }
    const Result<Colours> colours = ColoursFor(line.value("--palette"));
    if (!colours) return Fail(io, colours.reason());
    int code = kDone;
    const std::optional<IconFileContents> file = ReadIconFile(name, io, code);
    if (!file) return code;
    if (file->count() == 0) return Fail(io, name + " holds no icons");

    std::vector<const IconInFile*> all;
    for (const IconInFile& icon : file->icons())
        all.push_back(&icon);
    if (!AllWhole(*file, name, all, io, code)) return code;
    std::vector<SheetIcon> icons;
    for (const IconInFile* icon : all)
        icons.push_back(SheetIcon{icon->number, icon->image});
    const Result<RgbPicture> sheet = ContactSheet(icons, *colours, scale);
    if (!sheet) return Fail(io, name + ": " + sheet.reason());
    const OutputFile out{*line.value("--output"), EncodeRgbPng(*sheet)};
    if (out.bytes.empty()) return Fail(io, "the PNG of the sheet could not be made");
    const Result<void> written = WriteOutputs(std::span(&out, 1), io.out);
    if (!written) return Fail(io, written.reason());
    return kDone;
}

}  // namespace kelp::icntool
