// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "editor/drawing_state.hpp"
#include "platform/input/zones.hpp"

namespace kelp {

// The main screen's fixed tables, for 640 x 350; the parts that follow the
// screen height are re-made from maxY when the screen is built.

// The main loop's commands, numbered as the zones that start them.
enum class Command : std::uint8_t {
    None,  // a press outside every zone
    DrawInGrid,
    PickColor,
    GridLock,
    ToolPixel,
    ToolLine,
    ToolRectangle,
    ToolFilledRectangle,
    ToolEllipse,
    ToolFilledEllipse,
    ToolFloodFill,
    ToolCutPaste,
    ToolMagnify,
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    Reserved,
    Save,
    Load,
    GridSize,
    FileType,
    FileName,
    IconNumber,
    Undo,
    Clear,
    Exit,
    Info,
    Help,
    VideoMode,
    Palette,
};
inline constexpr int kCommandCount = 30;

// The command of a zone index of the main zone list; None for 0 and for
// anything outside the list.
Command CommandOfZone(int zone);

// The main screen's Buttons, by their number.
enum class MainButton : std::uint8_t {
    LeftPanel = 1,
    RightPanel,
    GridLock,
    ToolPixel,
    ToolLine,
    ToolRectangle,
    ToolFilledRectangle,
    ToolEllipse,
    ToolFilledEllipse,
    ToolFloodFill,
    ToolCutPaste,
    ToolMagnify,
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    Reserved,
    Save,
    Load,
    GridSize,
    FileType,
    FileName,
    IconNumber,
    Undo,
    Clear,
    Exit,
    InfoBox,
    HelpBox,
    VideoModeMenu,
    SpareMenu,  // set up, never shown
    LeftColor,
    BothColor,
    RightColor,
    PreviewBox,
    Swatch,
    FileNameField,
    GridOptions,
    GridWidth,
    GridHeight,
    GridBorder,
    GridExit,
};
inline constexpr int kMainButtonCount = 41;

// The tool buttons: the command of each, the tool it selects, its Button.
struct ToolRow {
    Command command;
    ToolKind tool;
    MainButton button;
};
// clang-format off
inline constexpr std::array<ToolRow, 9> kToolRows{{
    {Command::ToolPixel,           ToolKind::Pixel,           MainButton::ToolPixel},
    {Command::ToolLine,            ToolKind::Line,            MainButton::ToolLine},
    {Command::ToolRectangle,       ToolKind::Rectangle,       MainButton::ToolRectangle},
    {Command::ToolFilledRectangle, ToolKind::FilledRectangle, MainButton::ToolFilledRectangle},
    {Command::ToolEllipse,         ToolKind::Ellipse,         MainButton::ToolEllipse},
    {Command::ToolFilledEllipse,   ToolKind::FilledEllipse,   MainButton::ToolFilledEllipse},
    {Command::ToolFloodFill,       ToolKind::FloodFill,       MainButton::ToolFloodFill},
    {Command::ToolCutPaste,        ToolKind::CutPaste,        MainButton::ToolCutPaste},
    {Command::ToolMagnify,         ToolKind::Magnify,         MainButton::ToolMagnify},
}};
// clang-format on

// The tool a command selects, if it is a tool button's.
std::optional<ToolKind> ToolOfCommand(Command command);
MainButton ButtonOfTool(ToolKind tool);

// The Buttons that show the three drawing colours.
MainButton ButtonOfColour(ColourSlot slot);
inline constexpr std::string_view kMenuBarText =
    "Info       Help       Video-Mode       Palette                       KELP v1.1";

// The 30 command zones; the zone number is the main loop's command number.
inline constexpr std::array<HotZone, 30> kMainZones{{
    {92, 26, 538, 306, 2, 0, 5},    // 1 editing grid (bottom follows maxY)
    {1, 321, 635, 346, 2, 1, 5},    // 2 colour bar (follows maxY)
    {554, 31, 632, 53, 2, 1, 5},    // 3 Grid Lock
    {554, 61, 590, 89, 2, 1, 5},    // 4 pixel tool
    {596, 61, 632, 89, 2, 1, 5},    // 5 line tool
    {554, 94, 590, 122, 2, 1, 5},   // 6 rectangle tool
    {596, 94, 632, 122, 2, 1, 5},   // 7 filled rectangle tool
    {554, 127, 590, 155, 2, 1, 5},  // 8 ellipse tool
    {596, 127, 632, 155, 2, 1, 5},  // 9 filled ellipse tool
    {596, 226, 632, 254, 2, 1, 5},  // 10 flood fill tool
    {554, 193, 590, 221, 2, 1, 5},  // 11 cut and paste tool
    {596, 193, 632, 221, 2, 1, 5},  // 12 magnify tool
    {554, 160, 571, 188, 2, 1, 5},  // 13 shift left
    {573, 160, 590, 188, 2, 1, 5},  // 14 shift right
    {596, 160, 632, 173, 2, 1, 5},  // 15 shift up
    {596, 175, 632, 188, 2, 1, 5},  // 16 shift down
    {554, 226, 590, 254, 2, 1, 5},  // 17 reserved
    {7, 203, 40, 231, 2, 1, 5},     // 18 Save
    {46, 203, 80, 231, 2, 1, 5},    // 19 Load
    {7, 102, 80, 118, 2, 1, 5},     // 20 Grid
    {7, 123, 80, 148, 2, 1, 5},     // 21 FileType
    {7, 153, 80, 178, 2, 1, 5},     // 22 FileName
    {7, 183, 80, 198, 2, 1, 5},     // 23 Icon
    {554, 262, 632, 279, 2, 1, 5},  // 24 Undo
    {554, 287, 632, 303, 2, 1, 5},  // 25 Clear
    {7, 236, 80, 252, 2, 1, 5},     // 26 Exit
    {2, 0, 40, 15, 2, 1, 5},        // 27 menu word "Info"
    {87, 0, 130, 15, 2, 1, 5},      // 28 menu word "Help"
    {174, 0, 269, 15, 2, 1, 5},     // 29 menu word "Video-Mode"
    {313, 0, 378, 15, 2, 1, 5},     // 30 menu word "Palette"
}};

// A main-screen Button as first made. Buttons 1, 2, 27 and the information
// text follow the screen height and are made from maxY instead.
struct ButtonSpec {
    std::int16_t x1, y1, x2, y2;
    std::string_view label;
    std::uint8_t faceColor;  // 7 is the Button default
    bool downAtStart;
    bool savesBackground;
    std::string_view icons;  // icon specification, empty for none
};

// Buttons 1 to 41, index 0 unused.
extern const std::array<ButtonSpec, kMainButtonCount + 1> kMainButtons;
const ButtonSpec& SpecOf(MainButton button);

// The information box: Button 27 from (190, maxY - 264) to (450, maxY - 44)
// with the first text as its label; the information text from
// (190, maxY - 144) to (450, maxY - 44), drawn onto Button 27's face.
extern const std::string_view kInfoFirstText;
extern const std::string_view kInfoSecondText;

}  // namespace kelp
