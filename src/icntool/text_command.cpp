// SPDX-License-Identifier: MIT
// text: one icon as a text picture on standard output.
#include "icntool/commands.hpp"
#include "icntool/icon_options.hpp"
#include "icntool/text_pictures.hpp"

namespace kelp::icntool {

// Prints one icon, number 1 unless --number says otherwise, by reading the file, picking the icon
// and turning its image into hex digits.
int TextCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    int code = kDone;
    const std::optional<int> n = IconNumberOption(line, "--number", 1, io, code);
    if (!n) return code;
    const std::optional<IconFileContents> file = ReadIconFile(name, io, code);
    if (!file) return code;
    const IconInFile* icon = IconOf(*file, name, *n, io, code);
    // The null test must come first, since AllWhole is handed a span of one over this pointer.
    if (icon == nullptr || !AllWhole(*file, name, std::span(&icon, 1), io, code)) return code;
    io.out << PictureOf(icon->image);
    return kDone;
}

}  // namespace kelp::icntool
