// SPDX-License-Identifier: MIT
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/failure_dialog.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/platform.hpp"
#include "shell/command_line.hpp"
#include "shell/installed_icons.hpp"
#include "shell/program.hpp"

// The program writes to its text screen only when it fails, so what it
// writes goes to standard error, and to a message box where standard error
// is not seen; the window system's reason for a display that did not open
// follows it.
int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    const kelp::StartRequest request = kelp::ReadCommandLine(words, std::cout, std::cerr);
    if (!request.run) return request.exitCode;

    std::ostringstream failure;
    std::string displayRefused;
    int code = 0;
    {
        kelp::SdlBackend backend;
        kelp::Platform platform(backend, failure);
        code = kelp::RunProgram(platform, kelp::InstalledIconFile(kelp::RunningExecutable()),
                                request.startFile);
        displayRefused = backend.refusal();
    }
    std::cerr << failure.str() << displayRefused << std::flush;
    if (code != 0) kelp::ShowFailureDialog(failure.str());
    return code;
}
