// SPDX-License-Identifier: MIT
#include "support/program_run.hpp"

#include <filesystem>

#include "platform/graphics/font8x8.hpp"
#include "shell/program.hpp"

namespace kelp::test {

ProgramRun::ProgramRun(HeadlessBackend::Options options)
    : backend(Script{}, options), platform(backend, text) {
    // Throws when the copy fails, so no run starts without the icon file.
    std::filesystem::copy_file(KELP_ICN_PATH, dir / "Kelp.ICN");
}

int ProgramRun::run() {
    ScopedChdir in(dir.path());
    // Stays the answer when ScriptEnded unwinds RunProgram before it can return a code; other
    // exceptions pass through to the caller.
    int code = kScriptEnded;
    try {
        code = RunProgram(platform, installedIcons, startFile);
    } catch (const ScriptEnded&) {
    }
    // Read while in is still alive, as its destructor changes back to the old directory.
    directoryAtEnd = std::filesystem::current_path();
    return code;
}

std::string TextPicture(std::string_view text, int fg, int bg) {
    const char ink = "0123456789ABCDEF"[fg & 15];
    const char paper = bg < 0 ? '.' : "0123456789ABCDEF"[bg & 15];
    std::string out;
    for (int row = 0; row < 8; ++row) {
        for (unsigned char c : text) {
            // The top bit is the leftmost pixel: with fg 1 and no bg, a row of 0x18 becomes
            // "...11...".
            const std::uint8_t bits = kFont8x8[c][static_cast<std::size_t>(row)];
            for (int col = 0; col < 8; ++col)
                out += (bits & (0x80 >> col)) ? ink : paper;
        }
        out += '\n';
    }
    return out;
}

}  // namespace kelp::test
