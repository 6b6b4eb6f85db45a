// SPDX-License-Identifier: MIT
// web_reference KELP_ICN FOLDER SCRIPT - the program's own headless run, as
// the browser tests' reference: it starts in FOLDER (with KELP_ICN copied in
// as Kelp.ICN, unless KELP_ICN is "-"), plays SCRIPT and ends with it.
//
// SCRIPT holds one step a line; blank lines and lines from '#' are skipped.
// Each step but frame is one poll's input, as a user's events come:
//   move X Y                  the pointer to frame pixel (X, Y)
//   press [left|right]        a button goes down (left by default)
//   release [left|right]      and up
//   click X Y [left|right]    move, press, release
//   key CODE                  one DOS key code, in decimal (13 Enter)
//   idle N                    N polls without input
//   frame PATH                when the program next polls: the frame, as
//                             "KELPFRAME" W H (each a little-endian 16-bit
//                             word), the 16 display colours (R G B bytes,
//                             colour 0 first) and W x H colour numbers, row
//                             by row
// A relative PATH is taken from the folder the tool was started in.
//
// Prints "exit N" when the program ended with N, or "exit script" when the
// script ran out first, then whatever the program wrote to its text screen.
// Exit code 0; 1 when a frame could not be written, 2 for a script it
// cannot read.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/headless_backend.hpp"
#include "platform/graphics/graphics.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"

namespace {

namespace fs = std::filesystem;

void PutWord(std::ofstream& out, int value) {
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>((value >> 8) & 0xFF));
}

bool WriteFrame(const kelp::Graphics& g, const fs::path& path) {
    std::ofstream out(path, std::ios::binary);
    out << "KELPFRAME";
    PutWord(out, g.width());
    PutWord(out, g.height());
    for (int colour = 0; colour < 16; ++colour) {
        const kelp::Rgb rgb = g.displayColour(colour);
        out.put(static_cast<char>(rgb.red));
        out.put(static_cast<char>(rgb.green));
        out.put(static_cast<char>(rgb.blue));
    }
    const auto frame = g.frame();
    out.write(reinterpret_cast<const char*>(frame.data()),
              static_cast<std::streamsize>(frame.size()));
    return static_cast<bool>(out);
}

struct ScriptError {
    std::string message;
};

kelp::MouseButton ButtonNamed(const std::string& name, int line) {
    if (name.empty() || name == "left") return kelp::MouseButton::Left;
    if (name == "right") return kelp::MouseButton::Right;
    throw ScriptError{"line " + std::to_string(line) + ": no button '" + name + "'"};
}

// Reads the steps into the headless script; frame steps write through
// `graphics`, which the caller sets once the platform is made.
kelp::Script ReadScript(std::istream& in, const kelp::Graphics* const& graphics,
                        std::vector<std::string>& failures) {
    kelp::Script script;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (const auto hash = text.find('#'); hash != std::string::npos) text.erase(hash);
        std::istringstream words(text);
        std::string op;
        if (!(words >> op)) continue;
        const auto bad = [&] {
            return ScriptError{"line " + std::to_string(line) + ": cannot read '" + text + "'"};
        };
        int x = 0;
        int y = 0;
        std::string rest;
        if (op == "move") {
            if (!(words >> x >> y)) throw bad();
            script.move(x, y);
        } else if (op == "press" || op == "release") {
            words >> rest;
            const kelp::MouseButton button = ButtonNamed(rest, line);
            if (op == "press") {
                script.press(button);
            } else {
                script.release(button);
            }
        } else if (op == "click") {
            if (!(words >> x >> y)) throw bad();
            words >> rest;
            script.click(x, y, ButtonNamed(rest, line));
        } else if (op == "key") {
            int code = 0;
            if (!(words >> code) || code < 0 || code > 255) throw bad();
            script.key(static_cast<std::uint8_t>(code));
        } else if (op == "idle") {
            int polls = 0;
            if (!(words >> polls) || polls < 0) throw bad();
            script.idle(polls);
        } else if (op == "frame") {
            if (!(words >> rest)) throw bad();
            const fs::path path = fs::absolute(rest);
            script.checkpoint([&graphics, &failures, path] {
                if (!WriteFrame(*graphics, path))
                    failures.push_back("cannot write " + path.string());
            });
        } else {
            throw bad();
        }
    }
    return script;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: web_reference KELP_ICN FOLDER SCRIPT\n";
        return 2;
    }
    const fs::path folder = fs::absolute(argv[2]);
    std::ifstream scriptFile(argv[3]);
    if (!scriptFile) {
        std::cerr << "web_reference: cannot read " << argv[3] << "\n";
        return 2;
    }
    const kelp::Graphics* graphics = nullptr;
    std::vector<std::string> failures;
    kelp::Script script;
    try {
        script = ReadScript(scriptFile, graphics, failures);
    } catch (const ScriptError& error) {
        std::cerr << "web_reference: " << argv[3] << " " << error.message << "\n";
        return 2;
    }
    fs::create_directories(folder);
    if (std::string(argv[1]) != "-") {
        fs::copy_file(argv[1], folder / "Kelp.ICN", fs::copy_options::overwrite_existing);
    }

    kelp::HeadlessBackend backend(std::move(script));
    std::ostringstream text;
    kelp::Platform platform(backend, text);
    graphics = &platform.graphics;
    const fs::path back = fs::current_path();
    fs::current_path(folder);
    std::string ending = "script";
    try {
        ending = std::to_string(kelp::RunProgram(platform));
    } catch (const kelp::ScriptEnded&) {
    }
    fs::current_path(back);
    std::cout << "exit " << ending << "\n" << text.str();
    for (const std::string& failure : failures)
        std::cerr << "web_reference: " << failure << "\n";
    return failures.empty() ? 0 : 1;
}
