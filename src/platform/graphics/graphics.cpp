// SPDX-License-Identifier: MIT
// Set-up, modes and drawing state of the graphics interface.
#include <algorithm>

#include "platform/graphics/display_link.hpp"
#include "platform/graphics/graphics.hpp"

namespace kelp {

namespace {

// The modes the linked EGA/VGA driver serves, all 640 pixels wide with 16 colours.
struct ModeInfo {
    int driver;
    int mode;
    int height;
};

constexpr ModeInfo kModes[] = {
    {kEga, 1, 350},  // EGAHi
    {kVga, 1, 350},  // VGAMed
    {kVga, 2, 480},  // VGAHi
};

// The result points into the static table, so it stays valid; nullptr means the driver does not
// have that mode, as with kEga and mode 2.
const ModeInfo* FindMode(int driver, int mode) {
    for (const ModeInfo& info : kModes) {
        if (info.driver == driver && info.mode == mode) return &info;
    }
    return nullptr;
}

bool ServedByEgaVga(int driver) {
    return driver == kEga || driver == kVga;
}

}  // namespace

// The frame and the row spans are sized once for the tallest mode, so switching between 350 and
// 480 rows never reallocates them.
Graphics::Graphics(DisplayLink& display)
    : display_(display), frame_(std::size_t{kWidth} * kMaxHeight, 0), changes_(kMaxHeight) {
    setDefaults();
}

// --- Set-up ------------------------------------------------------------------

int Graphics::registerbgidriver(LinkedDriver driver) {
    // Success returns the driver number and leaves result_ alone; a refusal is both returned and
    // kept for graphresult().
    if (driver == LinkedDriver::EgaVga) {
        registeredEgaVga_ = true;
        return kVga;
    }
    // There is no CGA driver in this program.
    result_ = grInvalidDriver;
    return grInvalidDriver;
}

int Graphics::installuserdriver(std::string_view /*name*/) {
    // No driver is ever loaded from a file, so no user driver can be served.
    result_ = grFileNotFound;
    return grFileNotFound;
}

// An open display is closed before the arguments are checked, so a failed call leaves graphics
// closed even if it was open before. The driver, mode and height members change only on success.
void Graphics::initgraph(int& driver, int& mode, std::string_view /*path*/) {
    if (open_) closegraph();
    int code = grOk;
    const ModeInfo* info = nullptr;
    // The checks run from cheapest to most consequential, and the display is opened only for a
    // mode known to exist. With the driver registered, kVga and mode 2 open 640 x 480, while kVga
    // and mode 0 stop at grInvalidMode.
    if (!ServedByEgaVga(driver) || !registeredEgaVga_) {
        code = grFileNotFound;  // the driver would have to come from a file
    } else if ((info = FindMode(driver, mode)) == nullptr) {
        code = grInvalidMode;
    } else if (!display_.openDisplay(kWidth, info->height)) {
        code = grNotDetected;
    }
    result_ = code;
    if (code != grOk) {
        // This overwrites the caller's variable, so it must be set again before another attempt;
        // mode is left as it was.
        driver = code;  // the classic convention: the driver argument carries the error
        return;
    }
    open_ = true;
    driver_ = driver;
    mode_ = mode;
    height_ = info->height;
    // Must follow the assignment of height_, from which the default viewport takes its bottom
    // edge.
    setDefaults();
    clearFrame();
}

int Graphics::graphresult() {
    const int code = result_;
    result_ = grOk;
    return code;
}

std::string Graphics::grapherrormsg(int code) {
    switch (code) {
        case grOk:
            return "No error";
        case grNoInitGraph:
            return "Graphics not initialized";
        case grNotDetected:
            return "Graphics hardware not detected";
        case grFileNotFound:
            return "Device driver file not found";
        case grInvalidDriver:
            return "Invalid device driver file";
        case grNoLoadMem:
            return "Not enough memory to load driver";
        case grNoScanMem:
            return "Out of memory in scan fill";
        case grNoFloodMem:
            return "Out of memory in flood fill";
        case grFontNotFound:
            return "Font file not found";
        case grNoFontMem:
            return "Not enough memory to load font";
        case grInvalidMode:
            return "Invalid graphics mode for selected driver";
        case grError:
            return "Graphics error";
        case grIOerror:
            return "Graphics I/O error";
        case grInvalidFont:
            return "Invalid font file";
        case grInvalidFontNum:
            return "Invalid font number";
        case grInvalidVersion:
            return "Invalid device driver version";
        default:
            return "Unknown graphics error";
    }
}

void Graphics::closegraph() {
    // Lets initgraph and restorecrtmode call this freely: the display gets one closeDisplay for
    // each successful opening.
    if (!open_) return;
    display_.closeDisplay();
    open_ = false;
}

void Graphics::restorecrtmode() {
    // Back to the text screen: the display goes away like with closegraph.
    closegraph();
}

// --- Modes -------------------------------------------------------------------

int Graphics::getgraphmode() const {
    return mode_;
}

void Graphics::setgraphmode(int mode) {
    if (!open_) {
        result_ = grNoInitGraph;
        return;
    }
    // The search uses the driver chosen at initgraph, so a mode change cannot switch drivers. On a
    // bad mode the current mode, picture and drawing state all stay.
    const ModeInfo* info = FindMode(driver_, mode);
    if (info == nullptr) {
        result_ = grInvalidMode;
        return;
    }
    mode_ = mode;
    height_ = info->height;
    // The display learns the new size before the defaults and the cleared frame are set up for it.
    // Colours, viewport, text settings and palette do not survive a mode change.
    display_.resizeDisplay(kWidth, height_);
    setDefaults();
    clearFrame();
}

int Graphics::getmaxmode() const {
    // Gives 1 for kEga and 2 for kVga; before the first successful initgraph driver_ is 0, matches
    // no row, and the answer is 0.
    int highest = 0;
    for (const ModeInfo& info : kModes) {
        if (info.driver == driver_) highest = std::max(highest, info.mode);
    }
    return highest;
}

int Graphics::getmaxx() const {
    return kWidth - 1;
}
int Graphics::getmaxy() const {
    return height_ - 1;
}

void Graphics::cleardevice() {
    // Clears the whole screen, not just the viewport, and leaves the viewport itself in place.
    clearFrame();
    cpX_ = 0;
    cpY_ = 0;
}

void Graphics::clearFrame() {
    // Covers all 480 rows even in a 350-row mode, so no old pixels remain below the visible part
    // when a taller mode follows.
    std::fill(frame_.begin(), frame_.end(), std::uint8_t{0});
    // The counter tells a display that its picture is stale, and markAll() tells it how much to
    // redraw; a clear needs both.
    ++generation_;
    changes_.markAll();
}

void Graphics::setDefaults() {
    colour_ = 15;
    writeMode_ = WriteMode::Copy;
    lineSettings_ = LineSettings{};
    fillStyle_ = FillStyle::Solid;
    fillColour_ = 15;
    // Edges are inclusive, so a 350-row mode gives 0-639 by 0-349.
    viewport_ = ViewPort{0, 0, kWidth - 1, height_ - 1, true};
    cpX_ = 0;
    cpY_ = 0;
    text_ = TextSettings{};
    resetPalette();
}

// --- State -------------------------------------------------------------------

void Graphics::setcolor(int colour) {
    // Keeps the low four bits, so any int is accepted: 17 becomes 1 and -1 becomes 15.
    colour_ = colour & 15;
}
int Graphics::getcolor() const {
    return colour_;
}

void Graphics::setwritemode(WriteMode mode) {
    if (mode != WriteMode::Copy && mode != WriteMode::Xor) {
        result_ = grError;
        return;
    }
    writeMode_ = mode;
}

void Graphics::setlinestyle(LineStyle style, std::uint16_t pattern, int thickness) {
    // An enum class variable can hold a number cast from outside its named values, so the range is
    // checked here. A refused call changes none of the line settings.
    const bool knownStyle = style >= LineStyle::Solid && style <= LineStyle::User;
    if (!knownStyle || (thickness != kNormWidth && thickness != kThickWidth)) {
        result_ = grError;
        return;
    }
    lineSettings_ = LineSettings{style, pattern, thickness};
}

LineSettings Graphics::getlinesettings() const {
    return lineSettings_;
}

void Graphics::setfillstyle(FillStyle style, int colour) {
    if (style != FillStyle::Empty && style != FillStyle::Solid) {
        result_ = grError;
        return;
    }
    fillStyle_ = style;
    fillColour_ = colour & 15;
}

int Graphics::fillValue() const {
    // The Empty style paints colour 0, but fillColour_ keeps the colour that was set with it.
    return fillStyle_ == FillStyle::Empty ? 0 : fillColour_;
}

void Graphics::setviewport(int left, int top, int right, int bottom, bool clip) {
    // The bottom limit follows the open mode: 349 is the last row accepted at 350 rows, 479 at
    // 480. A single pixel, with left equal to right and top to bottom, is allowed.
    if (left < 0 || top < 0 || right >= kWidth || bottom >= height_ || left > right ||
        top > bottom) {
        result_ = grError;
        return;
    }
    viewport_ = ViewPort{left, top, right, bottom, clip};
    // The current position is relative to the viewport, so 0, 0 is its top left corner wherever
    // that lies on the screen.
    cpX_ = 0;
    cpY_ = 0;
}

ViewPort Graphics::getviewsettings() const {
    return viewport_;
}

void Graphics::moveto(int x, int y) {
    // Stored unchecked: the position may lie outside the viewport or the screen.
    cpX_ = x;
    cpY_ = y;
}

int Graphics::getx() const {
    return cpX_;
}
int Graphics::gety() const {
    return cpY_;
}

}  // namespace kelp
