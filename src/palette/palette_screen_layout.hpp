// SPDX-License-Identifier: MIT
#pragma once

// The palette screen's fixed tables: its Buttons, sliders, swatches, zones
// and text fields, all drawn over the main screen's grid area.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/input/zones.hpp"

namespace kelp {

struct PaletteRect {
    int x1, y1, x2, y2;
};

struct PaletteButtonSpec {
    PaletteRect rect;
    std::string_view label;
};

// clang-format off
inline constexpr PaletteButtonSpec kPanelSpec{{98, 30, 535, 303},
                                              "//C1//N2  Red Mix//N4Green Mix//N4 Blue Mix"};
inline constexpr PaletteButtonSpec kLoadSpec{{127, 166, 200, 189}, "//C1//JH//JVLoad"};
inline constexpr PaletteButtonSpec kExitSpec{{220, 166, 410, 189}, "//C1//JH//JVExit Palette Changes"};
inline constexpr PaletteButtonSpec kSaveSpec{{430, 166, 503, 189}, "//C1//JH//JVSave"};

// The colour box and the file box: a label, then the selected colour's name
// or the palette file's name.
inline constexpr PaletteRect kColourBoxRect{107, 196, 313, 210};
inline constexpr PaletteRect kFileBoxRect{317, 196, 523, 210};
inline constexpr std::string_view kColourBoxLabel = "//C1Color: //C8";
inline constexpr std::string_view kFileBoxLabel = "//C1RGB File: //C8";

// Where the names are typed: just after the boxes' labels.
inline constexpr int kColourNameX = 167;
inline constexpr int kFileNameX = 401;
inline constexpr int kNameFieldY = 200;
inline constexpr int kFileNameLength = 12;
// The file box has room for this many characters of a name; a longer one
// (chosen from the file selector) shows its beginning.
inline constexpr std::size_t kFileBoxRoom = 15;

// The red, green and blue sliders, 0 to 63 in whole numbers.
inline constexpr std::array<PaletteRect, 3> kSliderRects{{
    {175,  48, 523,  68},
    {175,  88, 523, 108},
    {175, 128, 523, 148},
}};
inline constexpr double kLowestIntensity = 0.0;
inline constexpr double kHighestIntensity = 63.0;

// The notice of a display that is not VGA, and its Continue button.
inline constexpr PaletteButtonSpec kNoticeSpec{{175, 166, 455, 210},
                                               "//C1//JHThis option only available on VGA"};
inline constexpr PaletteButtonSpec kContinueSpec{{275, 185, 355, 205}, "//C1//JH//JVContinue"};
// clang-format on

// The 16 swatches in two rows of eight, colours 0 to 7 above, 52 pixels
// apart across and 41 down. A swatch is a sunken black frame with its
// colour inside; the marker is a raised box of the selected colour, 2 pixels
// larger on every side.
inline constexpr int kSwatchStepX = 52;
inline constexpr int kSwatchStepY = 41;
inline constexpr int kSwatchesPerRow = 8;
// The swatch area is divided into cells of one step each from here; a press
// selects the cell it falls in, gaps included.
inline constexpr int kSwatchCellsX = 107;
inline constexpr int kSwatchCellsY = 215;

inline constexpr PaletteRect Offset(PaletteRect r, int colour) {
    const int dx = kSwatchStepX * (colour % kSwatchesPerRow);
    const int dy = kSwatchStepY * (colour / kSwatchesPerRow);
    return {r.x1 + dx, r.y1 + dy, r.x2 + dx, r.y2 + dy};
}
inline constexpr PaletteRect SwatchRect(int colour) {
    return Offset({109, 217, 157, 252}, colour);
}
inline constexpr PaletteRect SwatchInside(int colour) {
    return Offset({112, 220, 154, 249}, colour);
}
inline constexpr PaletteRect MarkerRect(int colour) {
    return Offset({107, 215, 159, 254}, colour);
}

// The screen's zones, numbered from 1 as PollZones reports them.
enum class PaletteZone : int {
    None = 0,
    Swatches,
    ColourName,
    FileName,
    RedSlider,
    GreenSlider,
    BlueSlider,
    Load,
    Exit,
    Save,
};

// Every zone shows the hand and takes the left or right button; the sliders
// read the buttons held (poll mode 0), so they follow the pointer while a
// button is down, the others read presses.
// clang-format off
inline constexpr std::array<HotZone, 9> kPaletteZones{{
    {109, 215, 521, 293, 2, 1, 5},  // swatches
    {107, 196, 313, 210, 2, 1, 5},  // colour name
    {317, 196, 523, 210, 2, 1, 5},  // palette file name
    {175,  48, 523,  68, 2, 0, 5},  // red slider
    {175,  88, 523, 108, 2, 0, 5},  // green slider
    {175, 128, 523, 148, 2, 0, 5},  // blue slider
    {127, 166, 200, 189, 2, 1, 5},  // Load
    {220, 166, 410, 189, 2, 1, 5},  // Exit
    {430, 166, 503, 189, 2, 1, 5},  // Save
}};
// clang-format on

}  // namespace kelp
