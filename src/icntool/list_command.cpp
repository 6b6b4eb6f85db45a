// SPDX-License-Identifier: MIT
// list: one line per icon (number, byte offset, width x height), then the
// count; where and why the walk stops for a file that is not an icon file.
// A file is valid when the editor takes it for one: a last icon cut short
// by the end of the file is counted, and a warning says so. With --json the
// same as one JSON object; the messages and exit code are the same.
#include <iomanip>

#include "icntool/commands.hpp"
#include "icntool/icon_file_contents.hpp"
#include "icntool/json_text.hpp"

namespace kelp::icntool {

namespace {

void PrintText(const IconFileContents& file, std::ostream& out) {
    for (const IconInFile& icon : file.icons()) {
        out << std::setw(5) << icon.number << ' ' << std::setw(7) << icon.offset << "  "
            << icon.width << 'x' << icon.height << '\n';
    }
    if (file.valid()) out << file.count() << (file.count() == 1 ? " icon\n" : " icons\n");
}

void PrintJson(const IconFileContents& file, const std::string& name, std::ostream& out) {
    out << "{\n  \"file\": " << JsonString(name)
        << ",\n  \"valid\": " << (file.valid() ? "true" : "false") << ",\n  \"icons\": [";
    const char* separator = "\n";
    for (const IconInFile& icon : file.icons()) {
        out << separator << "    {\"number\": " << icon.number << ", \"offset\": " << icon.offset
            << ", \"width\": " << icon.width << ", \"height\": " << icon.height << "}";
        separator = ",\n";
    }
    out << (file.icons().empty() ? "" : "\n  ") << "],\n  \"count\": " << file.count()
        << ",\n  \"stop\": ";
    if (file.valid()) {
        out << "null";
    } else {
        out << "{\"offset\": " << file.stopOffset()
            << ", \"reason\": " << JsonString(file.stopReason()) << "}";
    }
    out << ",\n  \"cut_short\": "
        << (file.cutShort().empty() ? std::string("null") : JsonString(file.cutShort())) << "\n}\n";
}

}  // namespace

int ListCommand(const CommandLine& line, Streams& io) {
    const std::string name = InputName(line.operands[0]);
    const Result<IconFileContents> file = IconFileContents::Read(line.operands[0], io.in);
    if (!file) return Fail(io, "Read of " + name + " failed: " + file.reason());
    if (line.has("--json")) {
        PrintJson(*file, name, io.out);
    } else {
        PrintText(*file, io.out);
    }
    if (!file->valid()) return Fail(io, name + " is not a valid icon file: " + file->fault());
    if (!file->cutShort().empty()) {
        Warn(io, name + ": the last icon is cut short: " + file->cutShort());
    }
    return kDone;
}

}  // namespace kelp::icntool
