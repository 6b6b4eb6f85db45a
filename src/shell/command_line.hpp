// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <span>
#include <string>

namespace kelp {

// What kelp's command line asks for: a run (with an icon file to start
// with, or none), or an exit at once with the given code.
struct StartRequest {
    bool run = true;
    int exitCode = 0;
    std::string startFile;
};

// Reads the command line (the words after the program's name), GNU style:
// --help and --version print to out and ask for exit code 0; an unknown
// option or a second file name prints a one-line usage to err and asks for
// exit code 2; "--" ends the options.
StartRequest ReadCommandLine(std::span<const std::string> words, std::ostream& out,
                             std::ostream& err);

}  // namespace kelp
