// SPDX-License-Identifier: MIT
// sheet: every icon of a file on one picture, numbered.
#include <vector>

#include "icntool/colours.hpp"
#include "icntool/commands.hpp"
#include "icntool/contact_sheet.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/output_files.hpp"
#include "icntool/pixel_options.hpp"
#include "icntool/png_images.hpp"
#include "icntool/scaling.hpp"
#include "icntool/sheet_cutting.hpp"

namespace kelp::icntool {

namespace {

// The layout the options ask for; nullopt (after the usage message, code
// set) when they are wrong.
std::optional<SheetLayout> LayoutOptions(const CommandLine& line, Streams& io, int& code) {
    SheetLayout layout;
    const std::optional<int> scale =
        WholeNumberOption(line, "--scale", 1, kLargestScale, 1, io, code);
    if (!scale) return std::nullopt;
    layout.scale = *scale;
    // The fallback 0 lies below the smallest count that can be asked for, so it can only mean that
    // no count was given.
    const std::optional<int> columns =
        WholeNumberOption(line, "--columns", 1, kLargestIconNumber, 0, io, code);
    if (!columns) return std::nullopt;
    layout.columns = *columns;
    // Here 0 is a padding that can be asked for and cannot stand for an absent option. The option
    // is therefore looked up first, and without it the layout keeps its own default.
    if (line.has("--padding")) {
        const std::optional<int> padding =
            WholeNumberOption(line, "--padding", 0, kLargestPadding, 0, io, code);
        if (!padding) return std::nullopt;
        layout.padding = *padding;
    }
    layout.numbers = !line.has("--no-numbers");
    const std::optional<int> background = ColourNumberOption(line, "--background", io, code);
    if (!background) return std::nullopt;
    // A negative number leaves the layout's default background in place.
    if (*background >= 0) layout.background = *background;
    return layout;
}

}  // namespace

// The order runs from options and palette through the file to the drawing, and output comes last.
// Each failure returns before WriteOutputs, so no sheet is written unless all of it has been
// encoded. The helpers that take code set it themselves; the other failures get theirs from Fail.
int SheetCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    int code = kDone;
    const std::optional<SheetLayout> layout = LayoutOptions(line, io, code);
    if (!layout) return code;
    const Result<Colours> colours = ColoursFor(line.value("--palette"));
    if (!colours) return Fail(io, colours.reason());
    const std::optional<IconFileContents> file = ReadIconFile(name, io, code);
    if (!file) return code;
    if (file->count() == 0) return Fail(io, name + " holds no icons");

    // These pointers lead into the icons that file holds, so file must outlive them and stay
    // unchanged.
    std::vector<const IconInFile*> all;
    for (const IconInFile& icon : file->icons())
        all.push_back(&icon);
    if (!AllWhole(*file, name, all, io, code)) return code;
    // Each image is paired with the icon's own number, not with its position in the vector.
    std::vector<SheetIcon> icons;
    for (const IconInFile* icon : all)
        icons.push_back(SheetIcon{icon->number, icon->image});
    const Result<SheetPicture> sheet = ContactSheet(icons, *colours, *layout);
    if (!sheet) return Fail(io, name + ": " + sheet.reason());
    // Indexed when every pixel is one of the 16 colours, as the icons are.
    const OutputFile out{
        *line.value("--output"),
        sheet->numbers ? EncodeIndexedPng(sheet->width, sheet->height, *sheet->numbers, *colours)
                       : EncodeRgbPng(sheet->rgb)};
    // No bytes from either encoder counts as a failure, and it is caught here before the output is
    // touched.
    if (out.bytes.empty()) return Fail(io, "the PNG of the sheet could not be made");
    const Result<void> written = WriteOutputs(std::span(&out, 1), io.out);
    if (!written) return Fail(io, written.reason());
    return kDone;
}

}  // namespace kelp::icntool
