// SPDX-License-Identifier: MIT
// Renders the main screen through the program's own headless run and writes
// it as a PNG: make_screenshot Kelp.ICN OUT.png
//
// The README's picture comes from here, so it shows what the program draws.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/backend/headless_backend.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"

namespace {

// A small red heart drawn with the pixel tool, row by row on the grid.
constexpr const char* kHeart[] = {
    ".XX.XX.", "XXXXXXX", "XXXXXXX", ".XXXXX.", "..XXX..", "...X...",
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_screenshot Kelp.ICN OUT.png\n";
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path icons = fs::absolute(argv[1]);
    const fs::path out = fs::absolute(argv[2]);
    const fs::path work =
        fs::temp_directory_path() / ("kelp-screenshot-" + std::to_string(::getpid()));
    fs::create_directories(work);
    fs::copy_file(icons, work / "Kelp.ICN", fs::copy_options::overwrite_existing);
    const fs::path back = fs::current_path();
    fs::current_path(work);

    kelp::Script script;
    script.click(40 * 12 + 20, 330);  // light red for the left button
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 7; ++column) {
            if (kHeart[row][column] != 'X') continue;
            script.click(114 + 13 * (column + 12), 42 + 13 * (row + 6));
        }
    }
    bool written = false;
    kelp::HeadlessBackend* backendPtr = nullptr;
    script.move(420, 250).idle(2).checkpoint([&] { written = backendPtr->savePng(out.string()); });
    kelp::HeadlessBackend backend(std::move(script));
    backendPtr = &backend;
    std::ostringstream text;
    kelp::Platform platform(backend, text);
    try {
        kelp::RunProgram(platform);
    } catch (const kelp::ScriptEnded&) {
    }
    fs::current_path(back);
    fs::remove_all(work);
    if (!written) {
        std::cerr << "make_screenshot: could not write " << out << "\n" << text.str();
        return 1;
    }
    return 0;
}
