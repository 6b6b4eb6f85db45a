// SPDX-License-Identifier: MIT
#pragma once

// The palette screen's fixed tables: its Buttons, sliders, swatches, zones
// and text fields, all drawn over the main screen's grid area.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/input/zones.hpp"
#include "ui/screen_rect.hpp"

namespace kelp {

// clang-format off
inline constexpr LabelledRect kPanelSpec{{98, 30, 535, 303},
                                              "//C1//N2  Red Mix//N4Green Mix//N4 Blue Mix"};
inline constexpr LabelledRect kLoadSpec{{127, 166, 200, 189}, "//C1//JH//JVLoad"};
inline constexpr LabelledRect kExitSpec{{220, 166, 410, 189}, "//C1//JH//JVExit Palette Changes"};
inline constexpr LabelledRect kSaveSpec{{430, 166, 503, 189}, "//C1//JH//JVSave"};

// The colour box and the file box: a label, then the selected colour's name
// or the palette file's name. The colour's name is drawn after the label as
// plain text in kColourNameColour, at (kColourNameX, kNameFieldY).
inline constexpr ScreenRect kColourBoxRect{107, 196, 313, 210};
inline constexpr ScreenRect kFileBoxRect{317, 196, 523, 210};
inline constexpr std::string_view kColourBoxLabel = "//C1Color: ";
inline constexpr int kColourNameColour = 8;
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
inline constexpr std::array<ScreenRect, 3> kSliderRects{{
    {175,  48, 523,  68},
    {175,  88, 523, 108},
    {175, 128, 523, 148},
}};
inline constexpr double kLowestIntensity = 0.0;
inline constexpr double kHighestIntensity = 63.0;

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

inline constexpr ScreenRect Offset(ScreenRect r, int colour) {
    return Moved(r, kSwatchStepX * (colour % kSwatchesPerRow),
                 kSwatchStepY * (colour / kSwatchesPerRow));
}
inline constexpr ScreenRect SwatchRect(int colour) {
    return Offset({109, 217, 157, 252}, colour);
}
inline constexpr ScreenRect SwatchInside(int colour) {
    return Offset({112, 220, 154, 249}, colour);
}
inline constexpr ScreenRect MarkerRect(int colour) {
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

// The swatches' zone: from the first swatch's left edge and the first
// marker's top to the last swatch's right and bottom edges.
inline constexpr ScreenRect kSwatchZoneRect{109, 215, 521, 293};

// Every zone shows the hand and takes the left or right button; the sliders
// read the buttons held, so they follow the pointer while a button is down,
// the others read presses.
inline constexpr std::array<HotZone, 9> kPaletteZones{{
    ClickZone(kSwatchZoneRect),
    ClickZone(kColourBoxRect),
    ClickZone(kFileBoxRect),
    DragZone(kSliderRects[0]),
    DragZone(kSliderRects[1]),
    DragZone(kSliderRects[2]),
    ClickZone(kLoadSpec.rect),
    ClickZone(kExitSpec.rect),
    ClickZone(kSaveSpec.rect),
}};

}  // namespace kelp
