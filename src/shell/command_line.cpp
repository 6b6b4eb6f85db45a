// SPDX-License-Identifier: MIT
#include "shell/command_line.hpp"

#include <string_view>

#include "platform/version.hpp"

namespace kelp {

namespace {

// Turns the words of the command line into a StartRequest, printing help, version or an error on
// the way. ReadCommandLine goes through the words from left to right and returns at the first one
// that settles the outcome, so --help before an unknown option still prints the help and asks for
// exit code 0. Wrong input goes through WrongUsage, which shares this line with its message.
constexpr std::string_view kUsage = "usage: kelp [--help | --version | FILE.ICN]";

constexpr std::string_view kHelp =
    "Usage: kelp [FILE.ICN]\n"
    "  or:  kelp --help | --version\n"
    "Draw 16-colour icons with the mouse, in a window, and keep them in icon\n"
    "files (.ICN); palettes are edited on a screen of their own (.RGB files).\n"
    "\n"
    "With FILE.ICN the program starts with that file as the current file, at\n"
    "icon 1, as if it had been chosen with the FileName command; a file that is\n"
    "not there or is not an icon file is refused, and the program starts with\n"
    "its own Kelp.ICN as the current file. It works in the folder it is started\n"
    "in; the help pages of its window explain every command. An icon file\n"
    "dropped on the window becomes the current file the same way. On the main\n"
    "screen Ctrl+S saves, Ctrl+O loads, Ctrl+Z undoes, Ctrl+Q exits, F1 shows\n"
    "the help pages and 1 to 9 choose the tools; F11 switches full screen.\n"
    "\n"
    "      --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 after a normal end, 1 after a failure (with the reason on\n"
    "standard error), 2 for a wrong command line.\n"
    "See kelp(1) and icntool(1).\n";

// Prints the reason and the usage on one line, then returns a request that doesn't run and carries
// exit code 2.
StartRequest WrongUsage(std::ostream& err, std::string_view what) {
    err << "kelp: " << what << "; " << kUsage << '\n';
    return {false, 2, {}};
}

}  // namespace

StartRequest ReadCommandLine(std::span<const std::string> words, std::ostream& out,
                             std::ostream& err) {
    StartRequest request;
    bool options = true;
    // Kept apart from startFile, since an empty startFile alone cannot tell an empty name from no
    // name.
    bool fileGiven = false;
    for (const std::string& word : words) {
        if (options && word == "--") {
            options = false;
        } else if (options && word == "--help") {
            out << kHelp;
            return {false, 0, {}};
        } else if (options && word == "--version") {
            out << "kelp (KELP) " << kProgramVersion << '\n' << kVersionNotice;
            // A lone "-" is too short to be an option and is taken as a file name, as is every
            // word after "--".
            return {false, 0, {}};
        } else if (options && word.size() > 1 && word.starts_with('-')) {
            return WrongUsage(err, "unknown option '" + word + "'");
        } else if (fileGiven) {
            return WrongUsage(err, "one icon file at most");
        } else {
            fileGiven = true;
            request.startFile = word;
        }
    }
    // Checked after the loop, so a later --help still wins over an empty name.
    if (fileGiven && request.startFile.empty()) return WrongUsage(err, "an empty file name");
    return request;
}

}  // namespace kelp
