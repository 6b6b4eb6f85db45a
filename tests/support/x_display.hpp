// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelp::test {

// A private Xvfb server for tests that run the real program in a real
// window. available() is false where no X server can start.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool available() const { return pid_ > 0; }
    const std::string& whyNot() const { return whyNot_; }
    const std::string& name() const { return name_; }  // ":N"

    // Runs a command with DISPLAY set to this server; its standard output.
    std::optional<std::string> run(const std::string& command) const;

    struct Image {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> rgb;  // 0xRRGGBB
        std::uint32_t at(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
    };
    // The whole screen, read with xwd.
    std::optional<Image> screenshot() const;

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string whyNot_;
};

// Finds an executable on PATH.
std::optional<std::filesystem::path> FindProgram(const std::string& name);

}  // namespace kelp::test
