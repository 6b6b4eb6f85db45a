// SPDX-License-Identifier: MIT
#pragma once

// A long random session: the program's main screen and main loop, made as
// the program makes them, on the headless platform, fed random mouse and key
// events from one seed, and looked at after every command. When a run ends (Exit, the close button)
// another starts in the same folder, until the events are used up.

#include <array>
#include <cstdint>
#include <string>

#include "shell/main_screen_layout.hpp"

namespace kelp::test {

struct RandomSessionReport {
    std::string failure;  // empty when the program stayed consistent throughout
    long events = 0;      // events made (all delivered, unless a failure stopped the session)
    long commands = 0;    // commands that ran to their end
    int runs = 0;  // program runs (each ended by Exit or the close button, the last by the events
                   // running out)
    std::array<long, kCommandCount + 1> byCommand{};  // commands run, by command number

    // One line per figure, for the test's output.
    std::string Summary() const;
};

// Runs the session in the current directory, which must hold Kelp.ICN and
// be a folder the session may fill with icon and palette files.
RandomSessionReport RunRandomSession(std::uint64_t seed, long events);

}  // namespace kelp::test
