// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelp {

class Graphics;

// Driver names by the driver number handed to initgraph. Index 0 only marks
// that nothing was requested and is never matched.
inline constexpr std::array<std::string_view, 12> DriverNames = {
    "Detect",    // 0
    "CGA",       // 1
    "MCGA",      // 2
    "EGA",       // 3
    "EGA64",     // 4
    "EGAMono",   // 5
    "IBM8514",   // 6
    "HercMono",  // 7
    "ATT400",    // 8
    "VGA",       // 9
    "PC3270",    // 10
    "VGA256",    // 11
};

struct DriverChoice {
    std::int16_t driver = 0;
    std::int16_t mode = 0;
};

// Writes text + ": " + the interface's message for its last result and ends
// the program with exit code 1.
[[noreturn]] void GraphError(Graphics& gfx, std::string_view text);

// Picks one pair of a display request, a sequence of driver names and mode
// numbers separated by single spaces such as "VGA 1 EGA 1": the driver
// standing latest in DriverNames wins, and of two pairs of the same driver
// the first. Names compare exactly; a mode that is not a number is 0. The
// request becomes the chosen driver's name. No known name: GraphError.
DriverChoice ParseRequest(Graphics& gfx, std::string& request);

// The open graphics mode: the driver chosen by the first request stays in
// use; later requests only switch its mode.
class GraphicsDevice {
public:
    explicit GraphicsDevice(Graphics& gfx) : gfx_(gfx) {}

    // Registers the requested driver and opens the graphics mode. A failed
    // registration ends the program through GraphError, a failed initgraph
    // with "Graphics error:" + the interface's message and exit code 0.
    void Init(std::string_view request);
    // setgraphmode (unchecked), then the mode values are read again.
    void SetMode(int newMode);
    // The mode of the request's chosen pair on the open driver.
    void ChangeMode(std::string_view request);
    // Closes graphics and restores the text mode.
    void Done();

    std::int16_t driver = 0;
    std::int16_t mode = 0;
    std::int16_t maxX = 0;
    std::int16_t maxY = 0;

private:
    void ReadMode();

    Graphics& gfx_;
};

}  // namespace kelp
