// SPDX-License-Identifier: MIT
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace kelp::icntool {

// The whole run of icntool over its arguments (without the program's name);
// the exit code. main() passes the standard streams; tests their own.
int RunIcnTool(std::span<const std::string> args, std::istream& in, std::ostream& out,
               std::ostream& err);

}  // namespace kelp::icntool
