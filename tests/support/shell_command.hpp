// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelp::test {

// What a shell command printed on standard output, and its wait status as
// pclose gives it (-1 when no shell could be started). Standard error goes
// where the command sends it.
struct CommandOutput {
    int status = -1;
    std::string out;
};

// Runs command through /bin/sh and reads its standard output to the end.
CommandOutput RunCommand(const std::string& command);

}  // namespace kelp::test
