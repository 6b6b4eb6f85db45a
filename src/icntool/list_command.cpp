// list: one line per icon (number, byte offset, width x height), then the
// count; where and why the walk stops for a file that is not an icon file.
#include <iomanip>

#include "icntool/commands.hpp"
#include "icntool/icon_file_contents.hpp"

namespace kelp::icntool {

int ListCommand(const CommandLine& line, Streams& io) {
    const std::string& name = line.operands[0];
    std::string error;
    const std::optional<IconFileContents> file = IconFileContents::Read(name, error);
    if (!file) return Fail(io, "Read of " + name + " failed: " + error);
    for (const IconInFile& icon : file->icons()) {
        io.out << std::setw(5) << icon.number << ' ' << std::setw(7) << icon.offset << "  "
               << icon.width << 'x' << icon.height << '\n';
    }
    if (!file->fault().empty()) {
        return Fail(io, name + " is not a valid icon file: " + file->fault());
    }
    io.out << file->count() << (file->count() == 1 ? " icon\n" : " icons\n");
    return kDone;
}

}  // namespace kelp::icntool
