// SPDX-License-Identifier: MIT
#include "support/shell_command.hpp"

#include <cstdio>

namespace kelp::test {

// Runs a shell command through popen, gathers its output in pieces of up to 4096 bytes until fread
// returns 0, then takes the status from pclose.
CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;)
        result.out.append(buf, n);
    result.status = ::pclose(pipe);
    return result;
}

}  // namespace kelp::test
