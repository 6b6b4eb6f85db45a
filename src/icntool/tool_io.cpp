// SPDX-License-Identifier: MIT
#include "icntool/tool_io.hpp"

namespace kelp::icntool {

// Recognises the names of the standard streams and gives messages their common prefix. Fail and
// WrongUsage also return the exit code, so a command can report and leave in one statement.
std::string InputName(const std::string& name) {
    return IsStandardInput(name) ? "standard input" : name;
}

// Paths are compared as written, without following links.
bool IsStandardOutput(const std::filesystem::path& path) {
    return path == "-" || path == "/dev/stdout" || path == "/dev/fd/1" || path == "/proc/self/fd/1";
}

int Fail(Streams& io, std::string_view message) {
    io.err << "icntool: " << message << '\n';
    return kFailed;
}

int WrongUsage(Streams& io, std::string_view message) {
    io.err << "icntool: " << message << "\nTry 'icntool --help' for more information.\n";
    return kWrongUsage;
}

void Warn(Streams& io, std::string_view message) {
    io.err << "icntool: warning: " << message << '\n';
}

}  // namespace kelp::icntool
