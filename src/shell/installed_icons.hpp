// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <vector>

#include "iconlib/icon_entry.hpp"

namespace kelp {

struct Context;

// Where an installed program keeps its own icon file: the executable
// <prefix>/bin/kelp finds it as <prefix>/share/kelp/Kelp.ICN, whatever the
// prefix is.
std::filesystem::path InstalledIconFile(const std::filesystem::path& executable);

// The running program's executable, from /proc/self/exe; empty when it cannot
// be told.
std::filesystem::path RunningExecutable();

// The program's own icons for a run started in a folder without Kelp.ICN:
// every icon of the installed copy, cached under the name "Kelp.ICN" by which
// the buttons ask for them and held while the object lives, so the buttons
// find them as if they had been read from the working folder. A Kelp.ICN in the working
// folder comes first: then nothing is read, and neither when installed is
// empty or names no file (the start then fails as it always has).
class InstalledIcons {
public:
    InstalledIcons(Context& ctx, const std::filesystem::path& installed);

private:
    std::vector<IconEntry> held_;
};

}  // namespace kelp
