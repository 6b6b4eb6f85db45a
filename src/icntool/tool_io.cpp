// SPDX-License-Identifier: MIT
#include "icntool/tool_io.hpp"

namespace kelp::icntool {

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
