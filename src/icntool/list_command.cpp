// SPDX-License-Identifier: MIT
// list: one line per icon (number, byte offset, width x height), then the
// count; where and why the walk stops for a file that is not an icon file.
// A file is valid when the editor takes it for one: a last icon cut short
// by the end of the file is counted, and a warning says so.
#include <iomanip>

#include "icntool/commands.hpp"
#include "icntool/icon_file_contents.hpp"

namespace kelp::icntool {

int ListCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    const Result<IconFileContents> file = IconFileContents::Read(name);
    if (!file) return Fail(io, "Read of " + name + " failed: " + file.reason());
    for (const IconInFile& icon : file->icons()) {
        io.out << std::setw(5) << icon.number << ' ' << std::setw(7) << icon.offset << "  "
               << icon.width << 'x' << icon.height << '\n';
    }
    if (!file->valid()) return Fail(io, name + " is not a valid icon file: " + file->fault());
    io.out << file->count() << (file->count() == 1 ? " icon\n" : " icons\n");
    if (!file->cutShort().empty()) {
        Warn(io, name + ": the last icon is cut short: " + file->cutShort());
    }
    return kDone;
}

}  // namespace kelp::icntool
