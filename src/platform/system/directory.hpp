// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelp {

// One entry of a directory as the directory search reports it.
struct DirectoryItem {
    std::string name;
    bool directory = false;
};

// The current directory as the system reports it (an absolute path); empty
// when it cannot be read (it was removed, for one).
std::string CurrentDirectory();

// Makes path the current directory; false, and nothing changed, when it
// cannot be entered (missing, not a directory, no permission).
bool EnterDirectory(const std::filesystem::path& path);

// The entries the program's directory search finds in dir, as a DOS search
// for normal files and directories would: hidden entries (names starting
// with '.') are left out, and "." and ".." come first in every directory
// but the root. The others follow in the order of their names' bytes, so a
// listing is repeatable (Linux reports entries in no particular order).
// Symbolic links count as what they point to. A directory that cannot be
// read lists only "." and ".."; anything that is no directory lists nothing.
std::vector<DirectoryItem> ListDirectory(const std::filesystem::path& dir);

}  // namespace kelp
