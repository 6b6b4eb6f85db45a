/*
 * Turns a text request of driver names and mode numbers into an open graphics screen and records
 * the driver, mode and largest coordinates. The request is a list of name and mode pairs parted by
 * spaces, from which ParseRequest picks one; Init then registers a driver where the name calls for
 * it and opens the screen. Init and SetMode both end in ReadMode, so the recorded mode is the one
 * the interface reports, not the one asked for. Failures leave as a ProgramExit exception.
 */
#include "platform/graphics_device.hpp"

#include <charconv>

#include "platform/graphics.hpp"
#include "platform/program_exit.hpp"

namespace kelp {

namespace {

// Cuts the text before the first space, and that space, off the front of
// text; two spaces in a row give an empty token.
std::string NextToken(std::string& text) {
    const std::size_t space = text.find(' ');
    std::string token = text.substr(0, space);
    text.erase(0, space == std::string::npos ? text.size() : space + 1);
    return token;
}

// The number a token spells, or 0 for empty or non-numeric text.
int StrToInt(std::string_view text) {
    // std::from_chars accepts a minus sign but not a plus sign, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole token must be used up: "2x" gives 0, as does a number too large for an int.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

void GraphError(Graphics& gfx, std::string_view text) {
    throw ProgramExit(1, std::string(text) + ": " + Graphics::grapherrormsg(gfx.graphresult()));
}

// The known name furthest along DriverNames wins, wherever it stands in the request; if it is
// repeated, its first mode counts. Unknown names are skipped, and entry 0 is never matched because
// index 0 means nothing was found. The request is used up and then replaced by the winning name,
// which Init tests.
DriverChoice ParseRequest(Graphics& gfx, std::string& request) {
    std::string_view bestName = DriverNames[0];
    int bestIndex = 0;
    int bestMode = 0;
    while (!request.empty()) {
        const std::string name = NextToken(request);
        const int mode = StrToInt(NextToken(request));
        for (int i = 1; i < static_cast<int>(DriverNames.size()); ++i) {
            if (name == DriverNames[i] && i > bestIndex) {
                bestName = DriverNames[i];
                bestIndex = i;
                bestMode = mode;
            }
        }
    }
    if (bestIndex == 0) GraphError(gfx, "No Driver Requested");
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
    // The result is fetched before Done closes the screen, so that the message describes the
    // failed start.
    const int code = gfx_.graphresult();
    if (code != grOk) {
        Done();
        throw ProgramExit(0, "Graphics error:" + Graphics::grapherrormsg(code));
    }
    driver = static_cast<std::int16_t>(openDriver);
    ReadMode();
}

void GraphicsDevice::SetMode(int newMode) {
    gfx_.setgraphmode(newMode);
    ReadMode();
}

// Uses only the mode of the winning pair; the driver already open and the driver field stay as
// they are.
void GraphicsDevice::ChangeMode(std::string_view request) {
    std::string name(request);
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
