// SPDX-License-Identifier: MIT
#include <iostream>
#include <sstream>

#include "platform/backend/sdl/failure_dialog.hpp"
#include "platform/backend/sdl/sdl_backend.hpp"
#include "platform/platform.hpp"
#include "shell/installed_icons.hpp"
#include "shell/program.hpp"

// The program writes to its text screen only when it fails, so what it
// writes goes to standard error, and to a message box where standard error
// is not seen.
int main() {
    std::ostringstream failure;
    int code = 0;
    {
        kelp::SdlBackend backend;
        kelp::Platform platform(backend, failure);
        code = kelp::RunProgram(platform, kelp::InstalledIconFile(kelp::RunningExecutable()));
    }
    std::cerr << failure.str() << std::flush;
    if (code != 0) kelp::ShowFailureDialog(failure.str());
    return code;
}
