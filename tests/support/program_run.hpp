// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <sstream>
#include <string>

#include "platform/backend/headless_backend.hpp"
#include "platform/platform.hpp"
#include "support/temp_dir.hpp"

namespace kelp::test {

// The whole program, as main() starts it, on the headless platform in a
// fresh working directory that holds the program's own Kelp.ICN.
class ProgramRun {
public:
    explicit ProgramRun(HeadlessBackend::Options options = {});

    Script& script() { return backend.script(); }
    Graphics& gfx() { return platform.graphics; }

    // Runs the program until it ends (its exit code) or the script runs out
    // (returns kScriptEnded). The current directory is the working directory
    // for the run and is restored afterwards.
    static constexpr int kScriptEnded = -1000;
    int run();

    TempDir dir;
    // The installed copy of the program's own icon file that the run is
    // given (none by default).
    std::filesystem::path installedIcons;
    // The icon file named on the command line (none by default).
    std::string startFile;
    // The current directory right after the program returned.
    std::filesystem::path directoryAtEnd;
    std::ostringstream text;
    HeadlessBackend backend;
    Platform platform;
};

// Where a scenario parks the pointer while it looks at the screen: over the
// colour bar's far right end, where the pointer's picture is not drawn.
inline constexpr int kParkX = 637;
inline constexpr int kParkY = 348;

// A text picture of text drawn in the 8x8 font: ink in colour fg, paper
// '.' (don't care) or, with bg >= 0, that colour.
std::string TextPicture(std::string_view text, int fg, int bg = -1);

}  // namespace kelp::test
