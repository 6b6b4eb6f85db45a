// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace kelp {

class Platform;

// The program's whole run, from start-up to the exit code. main() makes the
// SDL platform and calls it; tests call it with the headless platform.
// installedIcons is the installed copy of the program's own icon file, read
// when the working folder has no Kelp.ICN (see InstalledIcons). startFile,
// when given, is the icon file to start with (see OpenStartFile).
int RunProgram(Platform& platform, const std::filesystem::path& installedIcons = {},
               const std::string& startFile = {});

}  // namespace kelp
