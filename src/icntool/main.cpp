// SPDX-License-Identifier: MIT
// icntool: the program's icon files from the command line.
#include <iostream>
#include <string>
#include <vector>

#include "icntool/icntool.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int code = kelp::icntool::RunIcnTool(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "icntool: standard output could not be written\n";
        return 1;
    }
    return code;
}
