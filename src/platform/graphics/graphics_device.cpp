// SPDX-License-Identifier: MIT
#include "platform/graphics/graphics_device.hpp"

#include "platform/graphics/graphics.hpp"
#include "platform/system/program_exit.hpp"
#include "platform/system/strings.hpp"

namespace kelp {

// Turns a textual display request into an open graphics mode and keeps the resulting driver
// number, mode and largest coordinates. Init has ParseRequest pick a driver and mode, registers a
// linked or user driver where the name calls for one, then opens it. SetMode and ChangeMode switch
// modes afterwards, and both refresh the stored values through ReadMode. Failures leave as a
// thrown ProgramExit.
void GraphError(Graphics& gfx, std::string_view text) {
    throw ProgramExit(kFailureExitCode,
                      std::string(text) + ": " + Graphics::grapherrormsg(gfx.graphresult()));
}

DriverChoice ParseRequest(Graphics& gfx, std::string& request) {
    std::string_view bestName = DriverNames[0];
    int bestIndex = 0;
    int bestMode = 0;
    while (!request.empty()) {
        const std::string name = NextToken(request, ' ');
        const int mode = StrToInt(NextToken(request, ' '));
        for (int i = 1; i < static_cast<int>(DriverNames.size()); ++i) {
            // The strict comparison does both jobs: a later table entry replaces the choice, a
            // repeated one does not. For "VGA 1 EGA 1", VGA sets index 9 and mode 1, then EGA at 3
            // fails the test.
            if (name == DriverNames[i] && i > bestIndex) {
                bestName = DriverNames[i];
                bestIndex = i;
                bestMode = mode;
            }
        }
    }
    if (bestIndex == 0) GraphError(gfx, "No Driver Requested");
    // The loop has used the request up, so the string is free to carry the name that Init
    // compares.
    request = bestName;
    return {static_cast<std::int16_t>(bestIndex), static_cast<std::int16_t>(bestMode)};
}

void GraphicsDevice::Init(std::string_view request) {
    std::string name(request);
    const DriverChoice choice = ParseRequest(gfx_, name);
    if (name == "VGA256") {
        if (gfx_.installuserdriver("VGA256") < 0) GraphError(gfx_, "VGA-256");
    }
    if (name == "VGA") {
        if (gfx_.registerbgidriver(LinkedDriver::EgaVga) < 0) GraphError(gfx_, "VGA (EGAVGA.BGI)");
    }
    if (name == "EGA") {
        if (gfx_.registerbgidriver(LinkedDriver::EgaVga) < 0) GraphError(gfx_, "EGA (EGAVGA.BGI)");
    }
    if (name == "CGA") {
        if (gfx_.registerbgidriver(LinkedDriver::Cga) < 0) GraphError(gfx_, "CGA");
    }
    // Any other name registers nothing: the interface looks for the driver.
    int openDriver = choice.driver;
    int openMode = choice.mode;
    gfx_.initgraph(openDriver, openMode, "");
    const int code = gfx_.graphresult();
    if (code != grOk) {
        // The code is already held in a local, so closing down cannot alter the error reported.
        Done();
        throw ProgramExit(kFailureExitCode, "Graphics error:" + Graphics::grapherrormsg(code));
    }
    driver = static_cast<std::int16_t>(openDriver);
    ReadMode();
}

void GraphicsDevice::SetMode(int newMode) {
    gfx_.setgraphmode(newMode);
    ReadMode();
}

void GraphicsDevice::ChangeMode(std::string_view request) {
    std::string name(request);
    // The local copy is needed because ParseRequest overwrites its argument; the driver it picks
    // is dropped here.
    SetMode(ParseRequest(gfx_, name).mode);
}

void GraphicsDevice::Done() {
    gfx_.closegraph();
    gfx_.restorecrtmode();
}

void GraphicsDevice::ReadMode() {
    mode = static_cast<std::int16_t>(gfx_.getgraphmode());
    maxX = static_cast<std::int16_t>(gfx_.getmaxx());
    maxY = static_cast<std::int16_t>(gfx_.getmaxy());
}

}  // namespace kelp
