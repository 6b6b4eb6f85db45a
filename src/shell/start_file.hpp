// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace kelp {

class MainScreen;

// The icon file named on the command line, taken as the FileName command
// takes a name: a file that is there and is a valid icon file becomes the
// current file, at icon 1 (kept by its path from the start folder), and
// the FileName and Icon buttons show it. A file that is not there or is no
// icon file is refused, as FileName refuses it (one that cannot be read
// says why in a message box), and the program goes on with the file it had.
void OpenStartFile(MainScreen& screen, std::string name);

// A file dropped on the window (its path), taken as the start file is, and
// shown by its own name.
void OpenDroppedFile(MainScreen& screen, const std::string& path);

}  // namespace kelp
